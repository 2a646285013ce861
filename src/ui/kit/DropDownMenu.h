/*
 * Declares a drop-down menu whose state lives in the menu itself. Items and opener hold references
 * back to it and pass their taps on, while the menu ticks the items and titles the opener.
 */
#pragma once

#include <functional>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

class zkUIDropDownMenuItem;
class zkUIDropDownMenuMoreItem;

// A list of choices that an opener shows and hides.
class zkUIDropDownMenu final : public Component {
public:
    static void Describe(Schema<zkUIDropDownMenu>& schema);

    enum class Status { Show, Hide };
    using zkUIDropDownDelegate = std::function<void(int)>;

    void ShowUI();
    void Hide() { SetStatus(Status::Hide); }
    // The status starts as `Hide`, so the first toggle opens the list.
    void ToggleVisible() { m_status == Status::Hide ? ShowUI() : Hide(); }
    void setVisible(bool visible);
    // Changes the opener's title only; the selected index stays.
    void setSelectString(std::string_view text);
    void selectButton(int index, std::string_view title);
    // Replaces the earlier callback. It receives the chosen item's `Index`.
    void setSelectCallback(zkUIDropDownDelegate callback) { m_selectCallback = std::move(callback); }
    int SelectIndex() const { return m_selectIndex; }
    // Silent: no callback and no new title. The tick follows at the next `ShowUI`.
    void SetSelectIndex(int index) { m_selectIndex = index; }

private:
    zkUIDropDownMenuMoreItem* Opener() const;
    void SetStatus(Status status);

    Ref<Node> m_moreButton;
    Ref<Node> m_contentBox;
    bool m_isHidingMoreButton = true;
    // Empty entries are allowed and skipped.
    std::vector<Ref<zkUIDropDownMenuItem>> m_items;
    int m_selectIndex = 0;
    // Nothing applies this value at creation, so the layout has to start with the list hidden to
    // agree with it.
    Status m_status = Status::Hide;
    zkUIDropDownDelegate m_selectCallback;
};

// One choice of a drop-down menu.
class zkUIDropDownMenuItem : public Component {
public:
    static void Describe(Schema<zkUIDropDownMenuItem>& schema);

    bool IsSelected() const { return m_isSelected; }
    // Called for each item whenever the list opens, so an override can add to the look of a
    // selected item.
    virtual void Show(bool selected);
    void onClickButton();

    // Compared with the menu's selection. Two items that share a value would both be ticked.
    int Index = 0;

private:
    // Set only by `Show`, so it keeps the earlier choice until the list opens again.
    bool m_isSelected = false;
    Ref<Sprite> m_checkIconSprite;
    Ref<Label> m_titleLabel;
    Ref<zkUIDropDownMenu> m_zkUIDropDownMenu;
};

// The opener of a drop-down menu, which shows the chosen title.
class zkUIDropDownMenuMoreItem final : public Component {
public:
    static void Describe(Schema<zkUIDropDownMenuMoreItem>& schema);

    void onClickButton();
    void setTitle(std::string_view text) { SetText(m_titleLabel, text); }
    void rotationIcon(zkUIDropDownMenu::Status status);

private:
    Ref<zkUIDropDownMenu> m_zkUIDropDownMenu;
    Ref<Sprite> m_rotationIconSprite;
    Ref<Label> m_titleLabel;
};
