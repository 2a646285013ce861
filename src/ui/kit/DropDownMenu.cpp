/*
 * Runs a drop-down menu from tap to callback. The opener's tap reaches `ToggleVisible`, which
 * leads through `ShowUI` or `Hide` to `SetStatus`, where sound, visibility, status and arrow
 * change together. An item's tap goes to `selectButton`, which stores the index, retitles the
 * opener and calls back, and then hides the list.
 */
#include "ui/kit/DropDownMenu.h"

#include "engine/layout/Schema.h"
#include "ui/sound/SoundManager.h"

REGISTER_COMPONENT(zkUIDropDownMenu, Component);
REGISTER_COMPONENT(zkUIDropDownMenuItem, Component);
REGISTER_COMPONENT(zkUIDropDownMenuMoreItem, Component);

void zkUIDropDownMenu::Describe(Schema<zkUIDropDownMenu>& schema) {
    schema.Field("m_moreButton", &zkUIDropDownMenu::m_moreButton);
    schema.Field("m_contentBox", &zkUIDropDownMenu::m_contentBox);
    schema.Field("m_isHidingMoreButton", &zkUIDropDownMenu::m_isHidingMoreButton);
    schema.Field("m_items", &zkUIDropDownMenu::m_items);
    schema.Handler("ShowUI", &zkUIDropDownMenu::ShowUI);
    schema.Handler("Hide", &zkUIDropDownMenu::Hide);
    schema.Handler("ToggleVisible", &zkUIDropDownMenu::ToggleVisible);
}

// Ticks are refreshed here and not in `selectButton`, so a new selection shows its tick at the
// next opening. Items match by their own `Index`, not by their place in the list.
void zkUIDropDownMenu::ShowUI() {
    for (zkUIDropDownMenuItem* item : m_items) {
        if (item) item->Show(item->Index == m_selectIndex);
    }
    SetStatus(Status::Show);
}

// Leaves `m_status` alone. After a direct call, `ToggleVisible` still acts on the old status.
void zkUIDropDownMenu::setVisible(bool visible) {
    if (m_isHidingMoreButton) SetActive(m_moreButton, !visible);
    SetActive(m_contentBox, visible);
}

void zkUIDropDownMenu::setSelectString(std::string_view text) {
    if (auto* opener = Opener()) opener->setTitle(text);
}

// The callback also runs when the index is the one already selected.
void zkUIDropDownMenu::selectButton(int index, std::string_view title) {
    m_selectIndex = index;
    setSelectString(title);
    if (m_selectCallback) m_selectCallback(index);
}

// Gives null when there is no opener node or it lacks the component; callers then skip the title
// and the arrow.
zkUIDropDownMenuMoreItem* zkUIDropDownMenu::Opener() const {
    return m_moreButton ? m_moreButton->Get<zkUIDropDownMenuMoreItem>() : nullptr;
}

// The sound plays on every call, even if the status stays the same.
void zkUIDropDownMenu::SetStatus(Status status) {
    SoundManager::instance().PlaySound(SoundType::effect, "btn_main");
    setVisible(status == Status::Show);
    m_status = status;
    if (auto* opener = Opener()) opener->rotationIcon(status);
}

void zkUIDropDownMenuItem::Describe(Schema<zkUIDropDownMenuItem>& schema) {
    schema.Field("Index", &zkUIDropDownMenuItem::Index);
    schema.Field("m_checkIconSprite", &zkUIDropDownMenuItem::m_checkIconSprite);
    schema.Field("m_titleLabel", &zkUIDropDownMenuItem::m_titleLabel);
    schema.Field("m_zkUIDropDownMenu", &zkUIDropDownMenuItem::m_zkUIDropDownMenu);
    schema.Handler("onClickButton", &zkUIDropDownMenuItem::onClickButton);
}

void zkUIDropDownMenuItem::Show(bool selected) {
    m_isSelected = selected;
    SetActive(m_checkIconSprite, selected);
}

void zkUIDropDownMenuItem::onClickButton() {
    if (!m_zkUIDropDownMenu) return;
    // Selecting comes before hiding, so the callback runs while the list is still open. An item
    // without a label passes an empty title.
    m_zkUIDropDownMenu->selectButton(Index, m_titleLabel ? m_titleLabel->Text() : "");
    m_zkUIDropDownMenu->Hide();
}

void zkUIDropDownMenuMoreItem::Describe(Schema<zkUIDropDownMenuMoreItem>& schema) {
    schema.Field("m_zkUIDropDownMenu", &zkUIDropDownMenuMoreItem::m_zkUIDropDownMenu);
    schema.Field("m_rotationIconSprite", &zkUIDropDownMenuMoreItem::m_rotationIconSprite);
    schema.Field("m_titleLabel", &zkUIDropDownMenuMoreItem::m_titleLabel);
    schema.Handler("onClickButton", &zkUIDropDownMenuMoreItem::onClickButton);
}

void zkUIDropDownMenuMoreItem::onClickButton() {
    if (m_zkUIDropDownMenu) m_zkUIDropDownMenu->ToggleVisible();
}

// The icon is turned half round while the list is open and set upright when it closes.
void zkUIDropDownMenuMoreItem::rotationIcon(zkUIDropDownMenu::Status status) {
    if (m_rotationIconSprite)
        m_rotationIconSprite->GetNode().SetRotation(status == zkUIDropDownMenu::Status::Show ? 180 : 0);
}
