/*
 * Drives the pictures, animations, sounds and countdown of a building site. ShowState stores the
 * building and picks a branch; during construction CheckConstruction starts the timer from the
 * building's own remaining time, and the timer's ticks then update the gauge. The stage picture
 * runs on its own delayed call, which reads the seconds left by the last tick. Remodelling is a
 * separate path, a routine that waits, plays the end animations and runs the caller's action.
 */
#include "world/buildings/ConstructionStateController.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/ProgressBar.h"
#include "scene/effects/SkeletonAnimController.h"
#include "services/NotificationManager.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/TimerUI.h"
#include "world/buildings/Building.h"

namespace {

// The shares of the time left at which the early and the middle stage end, and how far past them a re-check lands.
constexpr float kStageEnds[] = {0.666f, 0.333f};
constexpr float kStageOvershoot = 0.001f;
// Half a second or less left already counts as finished, so no timer is started for such a
// remainder.
constexpr float kFinishedSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(ConstructionStateController, Component);

void ConstructionStateController::Describe(Schema<ConstructionStateController>& schema) {
    using Self = ConstructionStateController;
    schema.Field("mCompleteSkeleton", &Self::mCompleteSkeleton);
    schema.Field("mUnderConstruction", &Self::mUnderConstruction);
    schema.Field("mComplete", &Self::mComplete);
    schema.Field("mTimer", &Self::mTimer);
    schema.Field("mGauge", &Self::mGauge);
    schema.Field("mConstructions", &Self::mConstructions);
    schema.Field("mConstructionImgs", &Self::mConstructionImgs);
    schema.Field("mUpgradeSprite", &Self::mUpgradeSprite);
    schema.Field("mUpgradeDuration", &Self::mUpgradeDuration);
}

// Connects the timer before anything can start it: ticks move the gauge, and the end of the
// countdown asks the building again how much time is left.
void ConstructionStateController::OnCreate() {
    if (mTimer) {
        mTimer->setTextType(TimerUI::TextType::HHMMSS);
        mTimer->ChangeTimerCallback = [this](float secondsLeft) { SetTimerProgress(secondsLeft); };
        mTimer->setFinishedCallback([this] { CheckConstruction(); });
    }
    HideConstruction();
    UpgradeImageActive(false);
}

// The order is raised before use, so a sortingOrder of 10 puts the skeletons at 11, 12 and so on.
void ConstructionStateController::initDepthSetting(int sortingOrder, SortingLayer layer) {
    for (Skeleton* skeleton : mConstructions) SetSorting(skeleton, layer, ++sortingOrder);
}

void ConstructionStateController::ShowState(ConstructionState state, const Building* building) {
    // Stored before the switch because the branches read it. HideConstruction takes a null here as
    // a cleared site.
    mbuilding = building;
    switch (state) {
        case ConstructionState::UnderConstruction: ShowUnderConstruction(); break;
        case ConstructionState::Complete: ShowComplete(); break;
        case ConstructionState::Operate:
        case ConstructionState::None: HideConstruction(); break;
    }
}

void ConstructionStateController::ShowUnderConstruction() {
    mConstructionMax = static_cast<float>(mbuilding->Data()->BuildTime);
    mConsturctionvalue = mbuilding->GetConstructionRemainTime();
    NotificationManager::Instance().AddBuildingComplete(mbuilding->SlotDirection, mbuilding->SlotIndex,
                                                        mConsturctionvalue);
    // Showing the same construction again refreshes the times but does not replay the start
    // animation or its sound.
    if (!std::exchange(isUnderConstruction, true)) {
        for (Skeleton* skeleton : mConstructions) {
            SkeletonAnimController::Instance().PlayConstruction(skeleton, ConstructionSkeletonType::start);
        }
        SoundController::Instance().EffectUnderConstruction();
    }
    // Needs both times set above, since the stage is chosen from their ratio.
    ConstructionImgSetting();
    CheckConstruction();
}

void ConstructionStateController::ShowComplete() {
    CheckConstruction();
    for (Skeleton* skeleton : mConstructions) {
        SkeletonAnimController::Instance().PlayConstruction(skeleton, ConstructionSkeletonType::end);
    }
    SoundController::Instance().EffectCompleteConstruction();
    ActiveParticle();
    // Lets the next construction on this slot play its start animation again.
    isUnderConstruction = false;
}

void ConstructionStateController::HideConstruction() {
    // A stage change still pending would otherwise bring a picture back after it was hidden.
    CancelInvoke(&ConstructionStateController::ConstructionImgSetting);
    ShowStage(std::nullopt);
    SetActive(mUnderConstruction, false);
    SetActive(mComplete, false);
    // A site that is cleared before it was finished has no end animation to send the builders away.
    if (!mbuilding && std::exchange(isUnderConstruction, false)) {
        for (Skeleton* skeleton : mConstructions) SetActive(skeleton, false);
    }
}

void ConstructionStateController::CheckConstruction() {
    // Hiding the site does not stop the timer, so its callbacks can arrive after the building was
    // cleared.
    if (!mbuilding) return;
    const float left = mbuilding->GetConstructionRemainTime();
    LogInfo(Format("remain Time = {0}", left));
    const bool running = left > kFinishedSeconds;
    UnderConstruction(running);
    if (!mTimer) return;
    if (running) {
        mTimer->Reset();
        mTimer->startTimer(left, 1);
        // Draws the gauge at once instead of waiting for the first tick. The time is above half a
        // second here, so this cannot call back into CheckConstruction.
        SetTimerProgress(left);
    } else {
        mTimer->stopTimer();
    }
}

void ConstructionStateController::SetTimerProgress(float secondsLeft) {
    mConsturctionvalue = secondsLeft;
    // A negative time means the countdown ran out, so the state is taken from the building again.
    if (secondsLeft >= 0) {
        SetValue(mGauge, GetGaugeValue());
    } else {
        CheckConstruction();
    }
}

void ConstructionStateController::ConstructionImgSetting() {
    // ShowUnderConstruction also calls this directly; without the cancel, two delayed calls could
    // be pending together.
    CancelInvoke(&ConstructionStateController::ConstructionImgSetting);
    const float shareLeft = Ratio(mConsturctionvalue, mConstructionMax);
    if (mConstructionImgs.empty() || shareLeft < 0) return;

    size_t stage = 0;
    while (stage < std::size(kStageEnds) && shareLeft <= kStageEnds[stage]) ++stage;
    ShowStage(stage);
    // With 80 of 100 seconds left the share is 0.8, stage 0, and the next check comes after 100 *
    // (0.8 - 0.666 + 0.001) = 13.5 seconds. The share is then about 0.665, which selects stage 1.
    // The last stage schedules nothing.
    if (stage < std::size(kStageEnds)) {
        Invoke(&ConstructionStateController::ConstructionImgSetting,
               mConstructionMax * (shareLeft - kStageEnds[stage] + kStageOvershoot));
    }
}

void ConstructionStateController::ShowStage(std::optional<size_t> stage) {
    // An empty optional equals no index, so std::nullopt hides every picture.
    for (size_t i = 0; i < mConstructionImgs.size(); ++i) SetActive(mConstructionImgs[i], i == stage);
}

void ConstructionStateController::UnderConstruction(bool active) {
    SetActive(mUnderConstruction, active);
    SetActive(mComplete, !active);
}

void ConstructionStateController::ActiveParticle() {
    SkeletonAnimController::Instance().PlayAnimation(mCompleteSkeleton, "animation", {}, false);
}

void ConstructionStateController::UpgradeSetting(Action action) {
    UpgradeImageActive(true);
    SoundController::Instance().EffectUnderConstruction();
    StartRoutine(Remodel(std::move(action)));
}

// The action is taken by value because the routine is suspended while the caller goes on.
Routine ConstructionStateController::Remodel(Action action) {
    SkeletonAnimController& animator = SkeletonAnimController::Instance();
    for (Skeleton* skeleton : mConstructions) animator.PlayUpgrade(skeleton, ConstructionSkeletonType::start);
    co_await Seconds{mUpgradeDuration};

    const Action finish = [this, action] {
        // The action runs while the upgrade sprite is still showing, and the sprite is hidden
        // afterwards.
        Run(action);
        UpgradeImageActive(false);
        ActiveParticle();
        SoundController::Instance().EffectCompleteConstruction();
    };
    // With no skeletons there is no end animation to carry the callback, so it runs here.
    if (mConstructions.empty()) finish();
    for (const Ref<Skeleton>& skeleton : mConstructions) {
        // Compares addresses, so the loop variable must stay a reference. Giving the callback to
        // the last skeleton alone makes the action run once.
        const bool last = &skeleton == &mConstructions.back();
        animator.PlayUpgrade(skeleton, ConstructionSkeletonType::end, last ? finish : Action());
    }
}
