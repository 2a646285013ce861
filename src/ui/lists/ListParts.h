#pragma once

#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "foundation/BVBehaviour.h"

class Layout;

// A marker that moves along a track centred on its parent's origin.
class ListScrollBar final : public Component {
public:
    static void Describe(Schema<ListScrollBar>& schema);

    using ScrollDir = Movement;

    // 0 is the top or the right end, and 1 the other.
    void SetValue(float value);

private:
    ScrollDir scrollDir = ScrollDir::Horizontal;
    float scrollLength = 0;
};

// Fills a grid with copies of a layout.
class ScrollViewGrid final : public BVBehaviour {
public:
    static void Describe(Schema<ScrollViewGrid>& schema);

    std::vector<Node*> Create(int count);
    void reposition() { Reposition(m_grid); }

private:
    Ref<Grid> m_grid;
    const Layout* scrollViewItem = nullptr;
};

// The dot of one page.
class PaginationItemUI final : public Component {
public:
    static void Describe(Schema<PaginationItemUI>& schema);

    bool isSelect() const { return m_selected; }
    void Show(bool selected);
    void Select() { Show(true); }
    void Unselect() { Show(false); }

private:
    Ref<Sprite> m_selectSprite;
    bool m_selected = false;
};

// A row of page dots, one of them selected.
class PaginationUI final : public Component {
public:
    static void Describe(Schema<PaginationUI>& schema);

    // Adds to the dots of an earlier call.
    void Show(int total, int selectIdx);
    void Select(int index);
    void PreviousSelect() { Select(m_selectIndex - 1); }
    void NextSelect() { Select(m_selectIndex + 1); }

private:
    void ShowDot(int index, bool selected);

    Ref<Grid> m_grid;
    const Layout* m_item = nullptr;
    int m_total = 0;
    int m_selectIndex = 0;
    std::vector<Ref<PaginationItemUI>> m_items;
};
