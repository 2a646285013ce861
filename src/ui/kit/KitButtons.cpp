/*
 * Implements small button parts and two kinds of toggle group. In a `zkToggleButtons` group a
 * button passes its own index to `Select`, which recolours or swaps the sprites. In a
 * `zkToggleButtonsB` group the buttons know nothing of the group: it subscribes to their click
 * events, finds the sender's position and shows the selection through their locked and unlocked
 * looks.
 */
#include "ui/kit/KitButtons.h"

#include "engine/layout/Schema.h"
#include "foundation/util/Widgets.h"
#include "ui/sound/SoundManager.h"

REGISTER_COMPONENT(zkIndexScript, Component);
REGISTER_COMPONENT(zkUILabelButton, Component);
REGISTER_COMPONENT(zkUISpriteButton, Component);
REGISTER_COMPONENT(zkToggleButton, zkUISpriteButton);
REGISTER_COMPONENT(zkToggleButtons, Component);
REGISTER_COMPONENT(zkUIButton, Component);
REGISTER_COMPONENT(zkToggleButtonsB, Component);

void zkIndexScript::Describe(Schema<zkIndexScript>& schema) {
    schema.Field("Index", &zkIndexScript::Index);
}

void zkUILabelButton::Describe(Schema<zkUILabelButton>& schema) {
    schema.Field("Button", &zkUILabelButton::Button);
    schema.Field("Label", &zkUILabelButton::Label);
    schema.Field("Sprite", &zkUILabelButton::Sprite);
    schema.Field("SelectSprite", &zkUILabelButton::SelectSprite);
}

void zkUISpriteButton::Describe(Schema<zkUISpriteButton>& schema) {
    schema.Field("Button", &zkUISpriteButton::Button);
    schema.Field("Sprite", &zkUISpriteButton::Sprite);
}

// Lists only its own fields. `Button` and `Sprite` are described by `zkUISpriteButton`, the base
// named at registration.
void zkToggleButton::Describe(Schema<zkToggleButton>& schema) {
    schema.Field("index", &zkToggleButton::index);
    schema.Field("toggleButtons", &zkToggleButton::toggleButtons);
    schema.Handler("onClick", &zkToggleButton::onClick);
}

// Sounds even if the button is already selected or has no group.
void zkToggleButton::onClick() {
    SoundManager::instance().PlayUISound(SoundType::effect, "btn_main");
    if (toggleButtons) toggleButtons->Select(index);
}

void zkToggleButtons::Describe(Schema<zkToggleButtons>& schema) {
    schema.Field("type", &zkToggleButtons::type);
    schema.Field("m_buttons", &zkToggleButtons::m_buttons);
    schema.Field("SpriteFileName", &zkToggleButtons::SpriteFileName);
}

// Selection goes by position in `m_buttons`, so a button's own `index` has to match its place
// there. An index outside the list unselects every button and still calls back.
void zkToggleButtons::Select(int index) {
    constexpr Color kUnselected = Color::Rgb(0xC3C3C3);
    // Stores the new index and compares the old one in one step; selecting the same button again
    // changes nothing and does not call back. The initial -1 lets a first `Select(0)` through.
    if (std::exchange(m_selectIndex, index) == index) return;
    for (int i = 0; const auto& button : m_buttons) {
        // The counter advances before the null check, so an empty entry still takes up its
        // position.
        const bool selected = i++ == index;
        if (!button) continue;
        if (type == Type::SpriteColorChange) SetColor(button->Sprite, selected ? Color{} : kUnselected);
        // The flag serves as an index below: false picks entry 0, the unselected sprite, and true
        // picks entry 1. Hence the need for two names.
        if (type == Type::SpriteFileChange && SpriteFileName.size() >= 2)
            SetSprite(button->Sprite, SpriteFileName[selected]);
    }
    if (changeCallback) changeCallback(index);
}

void zkUIButton::Describe(Schema<zkUIButton>& schema) {
    schema.Field("m_bgSprite", &zkUIButton::m_bgSprite);
    schema.Field("m_iconSprite", &zkUIButton::m_iconSprite);
    schema.Field("m_valueLabel", &zkUIButton::m_valueLabel);
    schema.Field("m_collider", &zkUIButton::m_collider);
    schema.Field("m_normalSpriteName", &zkUIButton::m_normalSpriteName);
    schema.Field("m_lockSpriteName", &zkUIButton::m_lockSpriteName);
    schema.Field("m_normalIconSpriteName", &zkUIButton::m_normalIconSpriteName);
    schema.Field("m_lockIconSpriteName", &zkUIButton::m_lockIconSpriteName);
    schema.Field("m_normalColor", &zkUIButton::m_normalColor);
    schema.Field("m_lockColor", &zkUIButton::m_lockColor);
    schema.Field("m_alignTools", &zkUIButton::m_alignTools);
    schema.Field("m_onObject", &zkUIButton::m_onObject);
    schema.Field("m_offObject", &zkUIButton::m_offObject);
    schema.Field("m_descLabel", &zkUIButton::m_descLabel);
    schema.Field("m_descNormalColor", &zkUIButton::m_descNormalColor);
    schema.Field("m_descLockColor", &zkUIButton::m_descLockColor);
    schema.Field("EnabledIconSprite", &zkUIButton::EnabledIconSprite);
    schema.Field("EnabledColor", &zkUIButton::EnabledColor);
    schema.Field("Index", &zkUIButton::Index);
    schema.Handler("onClick", &zkUIButton::onClick);
}

// Applies the whole look on every call, even if the state is unchanged. `SetValueEnabled` is part
// of it, so a value state set separately beforehand is overwritten.
void zkUIButton::SetUnlocked(bool enabled) {
    SetSprite(m_bgSprite, enabled ? m_normalSpriteName : m_lockSpriteName);
    if (EnabledIconSprite) SetSprite(m_iconSprite, enabled ? m_normalIconSpriteName : m_lockIconSpriteName);
    SetColliderEnabled(enabled);
    SetActive(m_onObject, enabled);
    SetActive(m_offObject, !enabled);
    SetColor(m_descLabel, enabled ? m_descNormalColor : m_descLockColor);
    SetValueEnabled(enabled);
    m_enalbed = enabled;
}

// With `EnabledColor` off, the label keeps its normal colour even when disabled: false || !false
// gives true. The flag still records the disabled state.
void zkUIButton::SetValueEnabled(bool enabled) {
    SetValueColor(enabled || !EnabledColor);
    m_valueEnalbed = enabled;
}

// Aligning comes after the text is set, because the new text can change the label's width.
void zkUIButton::SetValue(std::string_view text) {
    SetText(m_valueLabel, text);
    if (m_alignTools) m_alignTools->SetAllign();
}

// An empty name keeps the current icon. While `EnabledIconSprite` is on, the next `SetUnlocked`
// replaces an icon set here with the normal or locked one.
void zkUIButton::SetIconSpriteName(std::string_view name) {
    if (name.empty()) return;
    Util::SetUISpriteFileName(m_iconSprite, name, true);
    if (m_alignTools) m_alignTools->SetAllign();
}

void zkToggleButtonsB::Describe(Schema<zkToggleButtonsB>& schema) {
    schema.Field("m_buttons", &zkToggleButtonsB::m_buttons);
    schema.Field("OnClick", &zkToggleButtonsB::OnClick);
}

// Only subscribes. The looks stay as the layout has them until a selection is set.
void zkToggleButtonsB::OnCreate() {
    for (zkUIButton* button : m_buttons) {
        if (button) button->OnClick.Add(this, &zkToggleButtonsB::onClick);
    }
}

// Refreshes the looks even if the index is the same, which `onClick` would have filtered out.
void zkToggleButtonsB::SetSelectIndex(int index) {
    m_selectIndex = index;
    update();
}

// The looks are already up to date when `OnChange` runs.
void zkToggleButtonsB::select(int index) {
    SetSelectIndex(index);
    if (OnChange) OnChange(index);
}

// `OnClick` runs for every tap, including one on the selected button, whereas `OnChange` follows
// only a real change.
void zkToggleButtonsB::onClick(zkUIButton* button) {
    Run(OnClick);
    // Compares the raw pointers behind the references. A sender outside the list yields the end
    // position, which the check below rejects.
    const auto found = std::ranges::find(m_buttons, button, &Ref<zkUIButton>::Get);
    const int index = static_cast<int>(found - m_buttons.begin());
    if (found != m_buttons.end() && index != m_selectIndex) select(index);
}

// An index outside the list locks every button.
void zkToggleButtonsB::update() {
    for (int i = 0; i < std::ssize(m_buttons); ++i) {
        if (m_buttons[i]) m_buttons[i]->SetUnlocked(i == m_selectIndex);
    }
}
