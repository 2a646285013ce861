#pragma once

#include "screens/street/CellObject.h"
#include "world/buildings/BuildingTypes.h"

class AlignTools;
class Building;
class BuildingInfoPopup;
class Layout;

// The upgrade line of one stat. A tap buys a level, and a hold buys them faster and faster.
class BuildingStatCell final : public CellObject {
public:
    static void Describe(Schema<BuildingStatCell>& schema);

    // Fires when the price has reached an even level, at which another line may open.
    static Event<>& OnUpgrade();

    void InitSetting(Building& building, BuildingInfoPopup& popup);

    bool CheckLock() const override;
    void SettingObj() override;
    void StatSetting() override;

    int64_t GetEnchantCost() const;
    int GetCurrentValue() const;
    // Negative when the stat has no further level.
    int GetNextValue() const;

    void Click_Upgrade() override;
    void Click_Buy() override;
    void Click_Info() override;
    void OnPressed_Upgrade() { isPressedUpgrade = true; }
    void OnPressedExit() { isPressedUpgrade = false; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool IsAtCap() const;
    // The price level at which this line's next level opens.
    int NeededPriceLevel() const;
    std::string CostText() const;
    bool BuyLevel();
    void UpgradeSetting(bool upgraded);
    void OnPriceUpgraded();
    Routine DoUpgrade();

    BuildStat StatType = BuildStat::Price;
    Ref<Label> LockMaxLabel;
    Ref<Label> LockConditionLabel;
    Ref<Node> mActiveStat;
    // The greyed price of a line that waits for the price level.
    Ref<Node> mDeActiveObj;
    Ref<Label> mDeActiveValue;
    Ref<Node> mArrow;
    // Packs the current value, the arrow and the next value.
    Ref<AlignTools> mValueRow;
    Ref<Node> mButtonTransform;
    const Layout* mUpgradeSkeletonPrefab = nullptr;

    Building* mbuilding = nullptr;
    Ref<BuildingInfoPopup> m_popup;
    bool isPressedUpgrade = false;
    bool isDoUpgrade = false;
    // The seconds held since the last gain in pace, and those between two repeats. The pace outlasts a release.
    float time = 0;
    float speed = 1;
};
