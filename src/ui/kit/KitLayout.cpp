/*
 * Positions nodes and labels from the size of the view, the interface or the text itself, and
 * fills a grid with copies of one item. The work happens inside Set, Show and ShowUI, and nothing
 * here runs per frame, so a changed text, size or count takes effect at the next call. The two
 * anchors also call Set from Start, while the label rows wait for an outside call. The Describe
 * functions bind fields and handlers by name.
 */
#include "ui/kit/KitLayout.h"

#include "engine/base/Format.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Anchors.h"
#include "platform/Device.h"
#include "ui/UIManager.h"

REGISTER_COMPONENT(zkHorizontalAnchor, Component);
REGISTER_COMPONENT(zkVerticalAnchor, Component);
REGISTER_COMPONENT(zkHorizontalLabelAlign, Component);
REGISTER_COMPONENT(zkVerticalLabelAlign, Component);
REGISTER_COMPONENT(zkUILabelProgressBar, Component);
REGISTER_COMPONENT(zkUIWidgetAlign, Component);

void zkHorizontalAnchor::Describe(Schema<zkHorizontalAnchor>& schema) {
    schema.Field("side", &zkHorizontalAnchor::side);
    schema.Handler("Set", &zkHorizontalAnchor::Set);
}

// The width is measured once, here, and Set reuses it. With no main camera it stays 0, and all
// three sides then land on x = 0.
void zkHorizontalAnchor::Start() {
    if (const Camera* camera = Camera::Main()) width = camera->View().Size().x / kUnitsPerWorldUnit;
    Set();
}

// Sides are measured from world x = 0, not from the camera's position: a width of 4 gives -2, 0 or
// 2.
void zkHorizontalAnchor::Set() {
    const float x = side == Side::Center ? 0 : side == Side::Left ? -width / 2 : width / 2;
    GetNode().SetWorldPosition({x, GetNode().WorldPosition().y});
}

void zkVerticalAnchor::Describe(Schema<zkVerticalAnchor>& schema) {
    schema.Field("side", &zkVerticalAnchor::side);
    schema.Handler("Set", &zkVerticalAnchor::Set);
}

void zkVerticalAnchor::Set() {
    constexpr float kNotch = 45;
    const UIRoot* root = UIManager::HasInstance() ? UIManager::Instance()->uiRoot.Get() : GetNode().GetAbove<UIRoot>();
    if (!root) return;
    // Narrower than 1:2 counts as notched: 1080 by 2400 gives 0.45.
    const bool notched = Device::Kind() == PlatformKind::IOS && Screen::Size().x / Screen::Size().y < 0.5f;
    // The notch shortens both ends. A height of 1280 gives 640 and -640, or 595 and -595 when
    // notched. These are local y values, so the parent has to stand at the middle of the
    // interface.
    const float edge = root->ManualHeight() / 2 - (notched ? kNotch : 0);
    GetNode().SetY(side == Side::Center ? 0 : side == Side::Top ? edge : -edge);
}

void zkHorizontalLabelAlign::Describe(Schema<zkHorizontalLabelAlign>& schema) {
    schema.Field("side", &zkHorizontalLabelAlign::side);
    schema.Field("m_labels", &zkHorizontalLabelAlign::m_labels);
    schema.Field("Margin", &zkHorizontalLabelAlign::Margin);
    schema.Handler("Set", &zkHorizontalLabelAlign::Set);
}

void zkHorizontalLabelAlign::Set() {
    std::erase_if(m_labels, [](const auto& label) { return !label; });
    // Starting at minus one margin cancels the one added after the last label. Widths 30 and 50
    // with a margin of 10 give 90, so a centred row starts at -45 and its second label at -5.
    float length = -Margin;
    for (Label* label : m_labels) length += std::round(label->Width()) + Margin;
    float x = side == Side::Center ? -length / 2 : 0;
    for (Label* label : m_labels) {
        label->GetNode().SetX(x);
        x += std::round(label->Width()) + Margin;
    }
}

void zkVerticalLabelAlign::Describe(Schema<zkVerticalLabelAlign>& schema) {
    schema.Field("m_labels", &zkVerticalLabelAlign::m_labels);
    schema.Field("Margin", &zkVerticalLabelAlign::Margin);
    schema.Handler("Set", &zkVerticalLabelAlign::Set);
}

void zkVerticalLabelAlign::Set() {
    float y = 0;
    for (Label* label : m_labels) {
        // An empty entry takes no room, so the labels around it close up.
        if (!label) continue;
        label->GetNode().SetY(y);
        y -= label->TextBox().Size().y + Margin;
    }
}

void zkUILabelProgressBar::Describe(Schema<zkUILabelProgressBar>& schema) {
    schema.Field("m_valueLabel", &zkUILabelProgressBar::m_valueLabel);
    schema.Field("m_progressBar", &zkUILabelProgressBar::m_progressBar);
}

void zkUILabelProgressBar::ShowUI(float current, int max) {
    SetText(m_valueLabel, Format("{0}/{1}", ToInt(current), max));
    SetValue(m_progressBar, Ratio(current, max));
    // Listeners are told by hand, after the new value is in place. The cast gives null for a plain
    // bar or an unset one.
    if (auto* slider = dynamic_cast<Slider*>(m_progressBar.Get())) slider->changed();
}

void zkUIWidgetAlign::Describe(Schema<zkUIWidgetAlign>& schema) {
    schema.Field("m_grid", &zkUIWidgetAlign::m_grid);
    schema.Field("m_item", &zkUIWidgetAlign::m_item);
    schema.Field("m_alignItem", &zkUIWidgetAlign::m_alignItem);
}

void zkUIWidgetAlign::Show(int count) {
    if (!m_grid || !m_item) return;
    // The item itself is the first of the count, so 5 needs 4 copies. Raising the count to 1
    // before subtracting keeps 0 and negative counts from wrapping round in `size_t`.
    const size_t copies = std::max(count, 1) - 1;
    while (m_objects.size() > copies) {
        Destroy(m_objects.front());
        m_objects.erase(m_objects.begin());
    }
    while (m_objects.size() < copies) {
        Node* clone = Layout::Copy(*m_item, &m_grid->GetNode());
        // Without this exit a failed copy would repeat the loop for ever, as the list would not
        // grow.
        if (!clone) break;
        clone->SetScale(m_item->Scale());
        m_objects.emplace_back(clone);
    }
    m_item->SetActive(count > 0);
    m_grid->Reposition();

    // With a cell of 100 by 80, a count of 3 measures 300 by 80 for `columns` 0 and 100 by 240 for
    // 1. Other column counts leave `m_size` as it was.
    if (m_grid->columns == 0) m_size = m_grid->cell * Vec2(count, 1);
    if (m_grid->columns == 1) m_size = m_grid->cell * Vec2(1, count);
    if (m_alignItem) m_alignItem->FixedSize = m_size;
}
