/*
 * Passes a click from a box to its group, which ticks that box, unticks the others and then
 * reports the index. A box marked isStartCheck takes the same path from Start(), click sound and
 * callback included.
 */
#include "ui/toggles/CheckBoxTools.h"

#include "engine/layout/Schema.h"
#include "ui/sound/SoundManager.h"

REGISTER_COMPONENT(CheckBoxItem, Component);
REGISTER_COMPONENT(CheckBoxTools, Component);

void CheckBoxItem::Describe(Schema<CheckBoxItem>& schema) {
    schema.Field("m_selectObject", &CheckBoxItem::m_selectObject);
    schema.Field("m_checkBoxTools", &CheckBoxItem::m_checkBoxTools);
    schema.Field("isStartCheck", &CheckBoxItem::isStartCheck);
    schema.Handler("onClickButton", &CheckBoxItem::onClickButton);
}

void CheckBoxItem::Start() {
    if (isStartCheck) onClickButton();
}

void CheckBoxItem::onClickButton() {
    SoundManager::instance().PlaySound(SoundType::effect, "btn_main");
    if (m_checkBoxTools) m_checkBoxTools->onSelect(*this);
}

void CheckBoxItem::SetChecked(bool checked) {
    // Touches the node only when the state changes, so unticking a box that was never ticked
    // leaves its node as the layout set it.
    if (std::exchange(isCheck, checked) != checked) SetActive(m_selectObject, checked);
}

void CheckBoxTools::Describe(Schema<CheckBoxTools>& schema) {
    schema.Field("m_checkBoxItems", &CheckBoxTools::m_checkBoxItems);
}

void CheckBoxTools::OnCreate() {
    for (int i = 0; i < std::ssize(m_checkBoxItems); ++i) {
        // An empty slot still uses up its number: with slot 1 empty, the boxes are 0 and 2.
        if (CheckBoxItem* box = m_checkBoxItems[i]) box->Index = i;
    }
}

void CheckBoxTools::onSelect(CheckBoxItem& box) {
    if (m_selectItem == &box) return;
    // Set before the callback, so GetIndex() already gives the new box there.
    m_selectItem = &box;
    SelectItem(box.Index);
    if (SelectCallback) SelectCallback(box.Index);
}

void CheckBoxTools::SelectItem(int index) {
    for (CheckBoxItem* box : m_checkBoxItems) {
        if (!box) continue;
        if (box->Index == index) {
            box->Select();
        } else {
            box->Unselect();
        }
    }
}
