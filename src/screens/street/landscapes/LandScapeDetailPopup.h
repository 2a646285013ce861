#pragma once

#include "screens/street/landscapes/LandScapePopup.h"

class LandScape;
class LandScapeSlot;
class Layout;
class ProgressBar;

struct LandScapeDetailPopupData : PopupData {
    LandScapeDetailPopupData(LandScapeSlot* slot, LandScape* landscape, Action refresh)
        : mSlot(slot), mlandScape(landscape), mRefreshpopupCells(std::move(refresh)) {}

    // The slot to place it in, if any.
    LandScapeSlot* mSlot;
    LandScape* mlandScape;
    // Redraws the opener after a level-up or a sale.
    Action mRefreshpopupCells;
};

// An owned landscape, which can be levelled up, placed, taken out and sold.
class LandScapeDetailPopup final : public LandScapeCardPopup {
public:
    static void Describe(Schema<LandScapeDetailPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void RefreshData();
    void OnSellBtn() { SetActive(SellBtn, true); }
    void OffSellBtn() { SetActive(SellBtn, false); }

    void Click_Upgrade();
    void Click_SetupBuilding();
    void Click_RealeaseLandScape();
    void Click_RemoveDecoratioin();

private:
    void ShowPlacement();
    void StatRefresh();
    void UpgradeActive(bool active);
    void CreateUpgradeSkeleton();
    void OnSold();

    // A placed landscape is marked under the child that has its id as index.
    const Layout* mHereEffect = nullptr;
    Ref<Node> mStreetTypeGrid;
    Ref<Node> mEquipImg;
    Ref<Grid> mButtonsGrid;
    Ref<Node> mSetupBtn;
    Ref<Node> mRealeaseBtn;
    Ref<Node> SellBtn;
    Ref<Node> mOKBtn;
    Ref<ProgressBar> mGauge;
    Ref<Label> mGaugeValue;
    Ref<Node> mUpgradeEffect;
    const Layout* mUpgradeSkeletonPrefab = nullptr;
    Ref<Sprite> mUpgradeBtn;
    Ref<Sprite> mWealthIcon;
    Ref<Label> mUpgradelabel;
    Ref<Label> mPrice;

    std::shared_ptr<LandScapeDetailPopupData> mData;
    LandScape* mLandscape = nullptr;
    bool isUpgrade = false;
};
