/*
 * Shows long lists on a few cells by moving those that leave the view to rows about to enter it.
 * setData starts a staged build that Update carries through Start, Drawing and End to Idle, where
 * scrolling is followed frame by frame. UpdateData swaps the rows in one go, and falls back on the
 * staged build when the list is not ready for that. A cell's position decides its row, so it has
 * to be placed before it is bound. The first and last rows belong to two pinned cells, and the
 * middle cells keep between them.
 */
#include "ui/lists/ListGridBase.h"

#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"

REGISTER_COMPONENT(ListObjectBase, Component);
REGISTER_COMPONENT(ListGridBase, Component);

void ListObjectBase::setIndex(int row) {
    // The hook runs while `index` still holds the former row. It also runs when the row is
    // unchanged, as binding a cell again comes through here.
    OnIndexChanged(index, row);
    index = row;
}

void ListGridBase::Describe(Schema<ListGridBase>& schema) {
    schema.Field("mDefaultArea", &ListGridBase::mDefaultArea);
    schema.Field("cellWidth", &ListGridBase::cellWidth);
    schema.Field("cellHeight", &ListGridBase::cellHeight);
    schema.Field("listItem", &ListGridBase::listItem);
    schema.Field("endLineObject", &ListGridBase::endLineObject);
    schema.Handler("GoScrollTop", &ListGridBase::GoScrollTop);
}

void ListGridBase::OnCreate() {
    mScrollView = GetNode().GetAbove<ScrollView>();
    // The other methods use the scroll view unchecked, so the list switches itself off without
    // one.
    if (!mScrollView) return SetEnabled(false);
    if (mDefaultArea) return;
    Node& view = mScrollView->GetNode();
    mDefaultArea = &Node::Create("DefaultArea", &view);
    mDefaultArea->SetSize(glm::round(view.Size()));
    mDefaultArea->SetPivot(view.Pivot());
}

void ListGridBase::setData(Rows list, int index) {
    for (Ref<ListObjectBase>* pinned : {&mFirstListObject, &mLastListObject}) {
        // The pinned cells are made once and kept for later lists. If one cannot be made, the
        // former rows and status stay untouched.
        if (!*pinned) *pinned = Instantiate<ListObjectBase>(listItem, &GetNode());
        if (!*pinned) return LogError("listItem is Null");
        (*pinned)->Hide();
    }
    SetMiddleCount(0);
    mIndex = 0;
    mDataList = std::move(list);
    mPanelPosition = 0;
    // Row 0 needs no later scroll, as the list starts there.
    ScrollLaterTo(index != 0 ? index : kNoRow);
    mScrollView->SetScroll(0);
    mScrollView->SetEnabled(false);
    // Depends on the new rows being in place already, because the result is capped by their
    // number.
    mItemN = CellsNeeded();
    mStatus = Status::Start;
}

void ListGridBase::UpdateData(Rows list, int index) {
    if (mStatus != Status::Idle || mItemN == 0 || !mFirstListObject || !mLastListObject || list.empty()) {
        // The requested row is dropped here, and the list is built again from the top.
        return setData(std::move(list), 0);
    }
    const float cell = CellLength();
    // Tells whether the view reaches past the given part of the last row. With 10 cells of 100 and
    // a view of 500, 0.3 needs a scroll above 430. It reads the rows held at the time of the call,
    // so it means the old list before the swap below and the new one after it.
    const auto showsLastRow = [&](float part) {
        return cell * (RowCount() - 1 + part) - ViewLength() < std::abs(mScrollView->Scroll());
    };
    // When rows are added while the end is in view, this picks the former last row, so the new
    // ones scroll in. Going from 10 to 12 rows aims at 900, which SetSelectedIndex limits to 700.
    if (index == kNoRow && list.size() > mDataList.size() && showsLastRow(0.3f)) index = RowCount() - 1;

    mDataList = std::move(list);
    mItemN = CellsNeeded();
    SetMiddleCount(std::max(mItemN - 2, 0));
    mFirstListObject->Show();
    Place(*mLastListObject, RowCount() - 1);
    // With a single row both pinned cells would lie on row 0, so the last one is hidden.
    RowCount() > 1 ? mLastListObject->Show() : mLastListObject->Hide();
    // The view measures the cells, so none may lie past the new end.
    ResetPosition();
    mScrollView->SetEnabled(true);
    mScrollView->RestrictWithinBounds();

    // Read after the view has been brought back within its bounds, since a shorter list can change
    // the scroll.
    mIndex = ClampIndex(currentIndex());
    PlaceMiddleFrom(std::max(mIndex, 1));
    // Cells are moved without binding, as the next call binds the whole pool.
    SetPosition(false);
    BindAllOrHide();
    ScrollLaterTo(index == kNoRow && showsLastRow(1) ? RowCount() - 1 : index);
    mStatus = Status::End;
}

// With 20 cells of 100 in a view of 500, row 6 scrolls to 600, or to 400 with `align`, and row 19
// stops at 1500. An empty list returns early because the clamp would get an upper bound of -1.
void ListGridBase::SetSelectedIndex(int index, bool align, float strength) {
    if (mDataList.empty()) return;
    const float cell = CellLength();
    // Panels clip hard, with no soft border to take into the centring.
    const float target = cell * std::clamp(index, 0, RowCount() - 1) - (align ? (ViewLength() - cell) / 2 : 0);
    mScrollView->SpringTo(std::clamp(target, 0.0f, std::max(cell * RowCount() - ViewLength(), 0.0f)), strength);
}

void ListGridBase::setAllItemImgLoad() {
    if (mFirstListObject) SetItemData(*mFirstListObject, false);
    for (const auto& cell : mListObjectList) SetItemData(*cell, false);
    if (mLastListObject) SetItemData(*mLastListObject, false);
}

void ListGridBase::Update() {
    switch (mStatus) {
        case Status::Idle: return SetIndex(currentIndex());
        case Status::Start:
            // Building begins on the Update after setData, not inside it.
            PlaceEndLine();
            mSetListSequence_i = 0;
            mListDrawDelayTime = Time::Now();
            mStatus = Status::Drawing;
            return;
        case Status::Drawing:
            if (Time::Now() <= mListDrawDelayTime) return;
            mListDrawDelayTime = Time::Now() + mAddSlotTime;
            // One cell is drawn per slot of at least 0.07 seconds, so 11 cells take about 0.8. An
            // empty list has `mItemN` 0 and goes straight on to the closing steps.
            if (mSetListSequence_i < mItemN) return DrawNextCell();
            mScrollView->SetEnabled(true);
            SetIndex(currentIndex() - 1);
            mStatus = Status::End;
            return;
        // A scroll asked for earlier starts here, once the cells are in place, and is cleared so
        // that it runs once.
        case Status::End: mStatus = Status::Idle; return Run(std::exchange(mSetItemEndAction, nullptr));
    }
}

int ListGridBase::CellsNeeded() const {
    // A view of 500 with cells of 100 needs 5 to fill it, 4 spare and the 2 pinned ones: 11, or
    // fewer if there are fewer rows. The cell length must not be 0.
    return std::min(CeilToInt(ViewLength() / CellLength()) + 2 * mDumpItemN + 2, RowCount());
}

int ListGridBase::RowOf(const ListObjectBase& cell) const {
    const Vec2 position = cell.GetNode().Position();
    // The inverse of Place, where rows run towards negative y. Rounding absorbs small offsets.
    return RoundToInt((IsVertical() ? -position.y : position.x) / CellLength());
}

void ListGridBase::Place(ListObjectBase& cell, int row) const {
    cell.GetNode().SetPosition(IsVertical() ? Vec2{0, -cellHeight * row} : Vec2{cellWidth * row, 0});
}

void ListGridBase::PlaceMiddleFrom(int row) {
    for (const auto& cell : mListObjectList) Place(*cell, row++);
}

// Surplus cells are hidden and kept, and new ones are made when none are waiting. A cell shown
// again still carries its former row until it is placed and bound.
void ListGridBase::SetMiddleCount(int count) {
    while (MiddleCount() > count) {
        mListObjectList.back()->Hide();
        mCashListObjectList.push_back(mListObjectList.back());
        mListObjectList.pop_back();
    }
    while (MiddleCount() < count) {
        if (mCashListObjectList.empty())
            mCashListObjectList.push_back(Instantiate<ListObjectBase>(listItem, &GetNode()));
        mListObjectList.push_back(mCashListObjectList.back());
        mCashListObjectList.pop_back();
        mListObjectList.back()->Show();
    }
}

void ListGridBase::ScrollLaterTo(int row) {
    // A newer request replaces the waiting one, and kNoRow just cancels it.
    mSetItemEndAction = nullptr;
    if (row != kNoRow) mSetItemEndAction = [this, row] { SetSelectedIndex(row, false, kSpringStrength); };
}

void ListGridBase::PlaceEndLine() {
    // `mEndLine` keeps a later setData from making a second one.
    if (!endLineObject || !mScrollView->Clips() || mEndLine) return;
    mEndLine = &endLineObject->Instantiate(&GetNode());
    mEndLine->SetPosition(IsVertical() ? Vec2{0, -ViewLength()} : Vec2{-ViewLength(), 0});
}

void ListGridBase::DrawNextCell() {
    const int step = mSetListSequence_i++;
    const bool isLast = step > 0 && step == mItemN - 1;
    // The count grows by one with the step, so the newest cell is at the back and takes the row
    // equal to the step. For 11 cells and 20 rows, steps 1 to 9 fill rows 1 to 9 and step 10 goes
    // to row 19.
    if (!isLast) SetMiddleCount(step);
    ListObjectBase& cell = step == 0 ? *mFirstListObject : isLast ? *mLastListObject : *mListObjectList.back();
    // Shown before binding, because SetItemData passes over inactive cells.
    cell.Show();
    Place(cell, isLast ? RowCount() - 1 : step);
    SetItemData(cell, true);
}

// Returns whether the cell may stay on the row it stands on. The pinned cells accept just their
// own ends, and the others the rows strictly between, so no row is shown twice.
bool ListGridBase::SetItemData(ListObjectBase& cell, bool redraw) {
    const int row = RowOf(cell);
    const int last = RowCount() - 1;
    const bool fits = &cell == mFirstListObject  ? row == 0
                      : &cell == mLastListObject ? row == last
                                                 : row > 0 && row < last;
    if (!fits || last < 0) return false;
    // A hidden cell counts as fitting but is not bound.
    if (!IsActive(&cell)) return true;
    try {
        // Index and data go in before setLoad, which fills the cell from them. An exception on the
        // way is logged and reported as false, so one bad row does not stop the rest.
        cell.setIndex(row);
        cell.SetData(mDataList[row]);
        cell.setLoad();
        if (redraw && IsActive(mLastListObject)) mLastListObject->setLoad();
        return true;
    } catch (const std::exception& error) {
        LogError(error.what());
        return false;
    }
}

void ListGridBase::BindAllOrHide() {
    if (!SetItemData(*mFirstListObject, false)) mFirstListObject->Hide();
    // The list is emptied first so that it can be refilled during the loop. Rejected cells join
    // the waiting ones, which can leave the pool smaller.
    for (const auto& cell : std::exchange(mListObjectList, {})) {
        const bool bound = SetItemData(*cell, false);
        if (!bound) cell->Hide();
        (bound ? mListObjectList : mCashListObjectList).push_back(cell);
    }
    if (!SetItemData(*mLastListObject, false)) mLastListObject->Hide();
}

void ListGridBase::SetIndex(int newIndex) {
    const int before = std::exchange(mIndex, ClampIndex(newIndex));
    // SetPosition shifts a cell by one pool length at most, which is too little after a long jump.
    // More than two cells of travel since the last pass therefore lays the pool out afresh.
    if (std::abs(mScrollView->Scroll() - mPanelPosition) > 2 * CellLength()) {
        Reposition();
    } else if (mIndex != before) {
        SetPosition(true);
    }
}

void ListGridBase::Reposition() {
    PlaceMiddleFrom(std::max(mIndex, 1));
    for (const auto& cell : mListObjectList) SetItemData(*cell, true);
    SetPosition(true);
}

void ListGridBase::SetPosition(bool redraw) {
    constexpr float kSlack = 10;
    // Recorded on each pass as the base for the jump test in SetIndex.
    mPanelPosition = mScrollView->Scroll();
    const float length = CellLength();
    const int pool = MiddleCount();
    for (const auto& cell : mListObjectList) {
        const int row = RowOf(*cell);
        const float intoView = row * length - mPanelPosition;
        // With 9 cells of 100 and a scroll of 350, row 1 lies 250 before the view, past the limit
        // of 110, and moves to row 10. Cells more than 700 ahead go back by 9 in the same way.
        const int next = intoView < -(length + kSlack) ? row + pool : intoView > length * (pool - 2) ? row - pool : row;
        // Rows 0 and the last are left to the pinned cells, so a cell that would land there or
        // beyond stays put.
        if (next == row || next < 1 || next >= RowCount() - 1) continue;
        Place(*cell, next);
        if (redraw) SetItemData(*cell, true);
    }
}
