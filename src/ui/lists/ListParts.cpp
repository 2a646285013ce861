/*
 * Places a scroll marker, fills grids with copies of a layout and keeps a row of page dots. For
 * the dots, PaginationUI::Show builds the row and records the total and the selected index; Select
 * then turns the old dot off and the new one on. Show has to come first, since with a total of 0
 * Select ignores every index.
 */
#include "ui/lists/ListParts.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"

REGISTER_COMPONENT(ListScrollBar, Component);
REGISTER_COMPONENT(ScrollViewGrid, Component);
REGISTER_COMPONENT(PaginationItemUI, Component);
REGISTER_COMPONENT(PaginationUI, Component);

void ListScrollBar::Describe(Schema<ListScrollBar>& schema) {
    schema.Field("scrollDir", &ListScrollBar::scrollDir);
    schema.Field("scrollLength", &ListScrollBar::scrollLength);
}

void ListScrollBar::SetValue(float value) {
    // With a length of 200, value 0 gives 100, 0.5 gives 0 and 1 gives -100. Values outside 0 to 1
    // are not clamped and go past the ends.
    const float along = scrollLength * (0.5f - value);
    GetNode().SetPosition(scrollDir == ScrollDir::Horizontal ? Vec2{along, 0} : Vec2{0, along});
}

void ScrollViewGrid::Describe(Schema<ScrollViewGrid>& schema) {
    schema.Field("m_grid", &ScrollViewGrid::m_grid);
    schema.Field("scrollViewItem", &ScrollViewGrid::scrollViewItem);
}

std::vector<Node*> ScrollViewGrid::Create(int count) {
    std::vector<Node*> items;
    if (!m_grid || !scrollViewItem) return items;
    for (int i = 0; i < count; ++i) items.push_back(&scrollViewItem->Instantiate(&m_grid->GetNode()));
    reposition();
    return items;
}

void PaginationItemUI::Describe(Schema<PaginationItemUI>& schema) {
    schema.Field("m_selectSprite", &PaginationItemUI::m_selectSprite);
}

void PaginationItemUI::Show(bool selected) {
    m_selected = selected;
    SetActive(m_selectSprite, selected);
}

void PaginationUI::Describe(Schema<PaginationUI>& schema) {
    schema.Field("m_grid", &PaginationUI::m_grid);
    schema.Field("m_item", &PaginationUI::m_item);
    schema.Handler("PreviousSelect", &PaginationUI::PreviousSelect);
    schema.Handler("NextSelect", &PaginationUI::NextSelect);
}

void PaginationUI::Show(int total, int selectIdx) {
    m_total = total;
    m_selectIndex = selectIdx;
    if (!m_item || !m_grid) return;
    for (int i = 0; i < total; ++i) {
        const auto& dot = m_items.emplace_back(Instantiate<PaginationItemUI>(m_item, &m_grid->GetNode()));
        if (dot) dot->Show(i == selectIdx);
    }
    m_grid->Reposition();
}

void PaginationUI::Select(int index) {
    // Steps past either end stop here instead of wrapping, so PreviousSelect on page 0 does
    // nothing.
    if (index < 0 || index == m_selectIndex || index >= m_total) return;
    ShowDot(std::exchange(m_selectIndex, index), false);
    ShowDot(index, true);
}

void PaginationUI::ShowDot(int index, bool selected) {
    // Show sets the total even when it returns before making dots, so the index is also checked
    // against the list itself.
    if (index >= 0 && index < std::ssize(m_items) && m_items[index]) m_items[index]->Show(selected);
}
