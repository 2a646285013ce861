#pragma once

#include "ui/popups/PopupUI.h"

class AlignTools;
class Grid;
class LandScapeCell;
class LandScapeSlot;
class Layout;
class Skeleton;
struct LandScapeData;

struct DecorationPopupData : PopupData {
    explicit DecorationPopupData(LandScapeSlot* slot) : mslot(slot) {}

    LandScapeSlot* mslot;
};

// The collection of landscapes, and the two draws that add to it.
class DecorationPopup final : public PopupUI {
public:
    static void Describe(Schema<DecorationPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void RefreshCells();

    void Click_BasicGach();
    void Click_RareGach();
    void Click_BasicInfoBtn() { ToggleInfo(InfoFrame(0)); }
    void Click_RareInfoBtn() { ToggleInfo(InfoFrame(1)); }
    void Click_LandscapeInfo() { ToggleInfo(mLandInfo); }
    void Click_TicketInfo() { ToggleInfo(mTicketInfo); }

private:
    void SettingGachaSetting();
    void CreateCells();
    void CreateLandScapeCell(const LandScapeData& row, Node* parent);
    void InfoInit();
    Node* InfoFrame(size_t index) const { return index < InfoFrames.size() ? InfoFrames[index].Get() : nullptr; }
    void ToggleInfo(Node* frame);

    std::vector<Ref<Skeleton>> mSkeletons;
    Ref<Label> BasicPriceLabel;
    Ref<Sprite> RareWealthType;
    Ref<Label> RarePriceLabel;
    Ref<AlignTools> mBasicAlign;
    Ref<AlignTools> mRareAlign;
    // A cell, and a row whose first child takes the cells.
    const Layout* mPrefab = nullptr;
    const Layout* mCellContainerOrigin = nullptr;
    Ref<Grid> mScrollviewGrid;
    // The odds of the basic and of the rare draw.
    std::vector<Ref<Node>> InfoFrames;
    Ref<Node> mLandInfo;
    Ref<Node> mTicketInfo;
    Ref<Node> mInfoPanel;

    bool IsInfoOn = false;
    std::vector<LandScapeCell*> mCells;
    // The slot that it was opened to fill, if any.
    LandScapeSlot* mSlot = nullptr;
};
