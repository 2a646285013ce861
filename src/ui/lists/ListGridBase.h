#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/tables/ListDataBase.h"

class Layout;

// A cell of a recycling list.
class ListObjectBase : public Component {
public:
    // Fills the cell from `data`.
    virtual void setLoad() {}
    virtual void Show() { GetNode().SetActive(true); }
    virtual void Hide() { GetNode().SetActive(false); }
    virtual void OnIndexChanged(int /*before*/, int /*next*/) {}

    void SetData(const ListDataBase* row) { data = row; }
    void setIndex(int row);

    int index = 0;
    const ListDataBase* data = nullptr;
};

// Shows any number of rows in a scroll view on a small pool of cells. One cell stays on the first row and one on the
// last, which gives the view its ends; the others move round as it scrolls. Row 0 lies on the node's origin.
class ListGridBase : public Component {
public:
    static void Describe(Schema<ListGridBase>& schema);

    // The caller keeps the rows alive.
    using Rows = std::vector<const ListDataBase*>;
    enum class Status { Idle, Start, Drawing, End };
    static constexpr int kNoRow = -1;

    // Shows the rows from the start, a cell at a time, and then scrolls to `index`.
    void setData(Rows list, int index);
    // Replaces the rows and keeps the scroll position, unless `index` names a row.
    virtual void UpdateData(Rows list, int index);
    // Springs to a row: to the view's start, or with `align` to its middle.
    void SetSelectedIndex(int index, bool align, float strength);
    void GoScrollTop() { SetSelectedIndex(0, false, kSpringStrength); }
    // Puts the middle cells on the rows from 1 on, without binding them.
    void ResetPosition() { PlaceMiddleFrom(1); }
    void setAllItemImgLoad();

    int currentIndex() const { return FloorToInt(mScrollView->Scroll() / CellLength()); }
    Movement currentMovement() const { return mScrollView->GetMovement(); }

    void OnCreate() override;
    void Update() override;

protected:
    ListGridBase() = default;

private:
    static constexpr float kSpringStrength = 13;
    static constexpr float mAddSlotTime = 0.07f;
    static constexpr int mDumpItemN = 2;

    bool IsVertical() const { return currentMovement() == Movement::Vertical; }
    float CellLength() const { return IsVertical() ? cellHeight : cellWidth; }
    float ViewLength() const { return mScrollView->GetNode().Size()[IsVertical() ? 1 : 0]; }
    int RowCount() const { return static_cast<int>(mDataList.size()); }
    int MiddleCount() const { return static_cast<int>(mListObjectList.size()); }
    int CellsNeeded() const;
    int RowOf(const ListObjectBase& cell) const;
    void Place(ListObjectBase& cell, int row) const;
    void PlaceMiddleFrom(int row);
    void SetMiddleCount(int count);
    void ScrollLaterTo(int row);

    void PlaceEndLine();
    void DrawNextCell();
    bool SetItemData(ListObjectBase& cell, bool redraw);
    // A cell that cannot take its row must not go on showing its former one.
    void BindAllOrHide();
    void SetIndex(int newIndex);
    int ClampIndex(int index) const { return std::max(0, std::min(index, RowCount() - MiddleCount() - 1)); }
    void Reposition();
    void SetPosition(bool redraw);

    Ref<ScrollView> mScrollView;
    Ref<Node> mDefaultArea;
    float cellWidth = 100;
    float cellHeight = 100;
    const Layout* listItem = nullptr;
    const Layout* endLineObject = nullptr;
    Ref<Node> mEndLine;

    std::vector<Ref<ListObjectBase>> mListObjectList;
    // The hidden cells that wait to be used again.
    std::vector<Ref<ListObjectBase>> mCashListObjectList;
    Ref<ListObjectBase> mFirstListObject;
    Ref<ListObjectBase> mLastListObject;
    Rows mDataList;
    int mIndex = 0;
    // The scroll at the last recycling pass.
    float mPanelPosition = 0;
    Action mSetItemEndAction;
    Status mStatus = Status::Idle;
    double mListDrawDelayTime = 0;
    int mItemN = 0;
    int mSetListSequence_i = 0;
};
