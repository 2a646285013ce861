#pragma once

#include "ui/popups/PopupUI.h"
#include "world/buildings/BuildingTypes.h"

class BuildingStatCell;
class Grid;
class Layout;
class ProgressBar;

struct BuildingInfoPopupData : PopupData {
    BuildingInfoPopupData(Building* building, Action closeAction)
        : mbuilding(building), CloseActionPopup(std::move(closeAction)) {}

    Building* mbuilding;
    // Runs after a remodel has closed the popup.
    Action CloseActionPopup;
};

// Shows one building with its three upgrade lines, and leads to its remodel, its preview and its demolition.
class BuildingInfoPopup final : public PopupUI {
public:
    static void Describe(Schema<BuildingInfoPopup>& schema);

    static Event<>& OnClose();

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    // Shows a stat anew. `upgraded` says that the player has just bought a level of it.
    void UpgradeStat(BuildStat stat, bool upgraded);
    void PlayUpgradeEffect(const Layout* effect, Node* place) const;
    // Every stat is at the cap of the grade.
    bool CheckRemodeling() const;

    void Click_Remodeling();
    void Click_Info_PriceBtn();
    void Click_Cancel();
    void Click_InfoPopup();
    void Click_DestoryBuilding();
    // The tutorial shows the offer before it has been earned.
    void OnRemodelingObj() { SetActive(mRemodelingObj, true); }
    void OffRemodelingObj() { SetActive(mRemodelingObj, false); }

    void OnDisable() override { OnClose()(); }

private:
    void ShowBuilding();
    void ShowGrade();
    void ShowProgress();
    bool IsTopGrade() const;
    void UpgradeSkeletonCreate(BuildStat stat) const;
    void Remodeling();
    void Demolish();

    Ref<Sprite> mBuildingImg;
    Ref<Label> mBuildingName;
    Ref<Label> mPricePerMin;
    Ref<Label> mGuestUseTime;
    Ref<Label> mBuildingLevel;
    Ref<Label> mBuildingMinLevel;
    Ref<Label> mBuildingMaxLevel;
    Ref<Grid> mbuildingGrade;
    Ref<Grid> mGaugemin;
    Ref<Grid> mGaugeMax;
    Ref<ProgressBar> mGaugeUI;
    Ref<Sprite> mTypeIcon;
    Ref<Label> mTypeLabel;
    Ref<Node> mRemodelingObj;
    Ref<Node> mInfoFrame;
    std::vector<Ref<BuildingStatCell>> mCells;
    // These two are in the order of `BuildStat`.
    std::vector<Ref<Label>> mStats;
    std::vector<Ref<Node>> mUpgradeTransform;
    const Layout* UpgradePrefab = nullptr;

    std::shared_ptr<BuildingInfoPopupData> mData;
    Building* mBuilding = nullptr;
};
