#pragma once

#include <vector>

#include "engine/scene/Node.h"

class CheckBoxTools;

// One box of a `CheckBoxTools`.
class CheckBoxItem final : public Component {
public:
    static void Describe(Schema<CheckBoxItem>& schema);

    bool IsChecked() const { return isCheck; }
    void Select() { SetChecked(true); }
    void Unselect() { SetChecked(false); }
    void onClickButton();

    void Start() override;

    // Its place in its group.
    int Index = -1;

private:
    void SetChecked(bool checked);

    Ref<Node> m_selectObject;
    Ref<CheckBoxTools> m_checkBoxTools;
    bool isStartCheck = false;
    bool isCheck = false;
};

// A group of check boxes of which at most one is selected.
class CheckBoxTools final : public Component {
public:
    static void Describe(Schema<CheckBoxTools>& schema);

    void onSelect(CheckBoxItem& box);
    // Moves the tick without telling anyone.
    void SelectItem(int index);
    // 0 while no box is selected.
    int GetIndex() const { return m_selectItem ? m_selectItem->Index : 0; }

    // Numbers the boxes, before any of them can select itself.
    void OnCreate() override;

    std::function<void(int)> SelectCallback;

private:
    std::vector<Ref<CheckBoxItem>> m_checkBoxItems;
    Ref<CheckBoxItem> m_selectItem;
};
