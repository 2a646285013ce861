#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "world/buildings/BuildingTypes.h"

class Building;
class ProgressBar;
class Skeleton;
class TimerUI;

// Shows the construction and the remodelling of a slot's building.
class ConstructionStateController final : public Component {
public:
    static void Describe(Schema<ConstructionStateController>& schema);

    void initDepthSetting(int sortingOrder, SortingLayer layer);
    // The building may be null in the state `None`.
    void ShowState(ConstructionState state, const Building* building);
    // Shows the countdown, or the finished picture once the time is up.
    void CheckConstruction();
    // Plays the remodelling and then runs the action.
    void UpgradeSetting(Action action);
    // The share of the construction that is done.
    float GetGaugeValue() const { return Ratio(mConstructionMax - mConsturctionvalue, mConstructionMax); }

    void OnCreate() override;

private:
    void ShowUnderConstruction();
    void ShowComplete();
    void HideConstruction();
    void SetTimerProgress(float secondsLeft);
    void ConstructionImgSetting();
    void ShowStage(std::optional<size_t> stage);
    void UnderConstruction(bool active);
    void UpgradeImageActive(bool active) { SetActive(mUpgradeSprite, active); }
    void ActiveParticle();
    Routine Remodel(Action action);

    Ref<Skeleton> mCompleteSkeleton;
    Ref<Node> mUnderConstruction;
    Ref<Node> mComplete;
    Ref<TimerUI> mTimer;
    Ref<ProgressBar> mGauge;
    std::vector<Ref<Skeleton>> mConstructions;
    // Early, middle and late; or none.
    std::vector<Ref<Node>> mConstructionImgs;
    Ref<Node> mUpgradeSprite;
    float mUpgradeDuration = 2;

    const Building* mbuilding = nullptr;
    // The seconds that the construction takes, and those that are left.
    float mConstructionMax = 0;
    float mConsturctionvalue = 0;
    // The start animation has been played for this construction.
    bool isUnderConstruction = false;
};
