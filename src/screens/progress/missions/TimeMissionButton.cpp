/*
 * Takes one timed mission on the HUD from its arrival through the countdown to a claim or a
 * failure, then waits for the next. StartButtonAnimation reads the selected mission, fills the
 * panel and starts the timer; RefreshGaugeTimemission and CheckComplete follow the progress and
 * stop the timer at the goal. Claiming and running out both clear mTimedata, which marks the gap
 * between missions, and both schedule StartButtonAnimation again. The mission itself belongs to
 * VLUser, so it is fetched through Selected at each use, and only its data rows are kept here.
 */
#include "screens/progress/missions/TimeMissionButton.h"

#include "engine/base/Logging.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/Config.h"
#include "player/VLUser.h"
#include "player/missions/MissionManager.h"
#include "player/rewards/RewardPoolTable.h"
#include "scene/effects/RewardSkeleton.h"
#include "screens/progress/rewards/RewardCell.h"
#include "screens/street/hud/GameUI.h"
#include "screens/street/hud/NewBadgeManager.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/TimerUI.h"

namespace {

// Needs a mission to be selected, as the pointer is not checked. StartButtonAnimation tests for
// one first, while RefreshGaugeTimemission and OnChangeLang rely on mTimedata being set.
TimeMission& Selected() {
    return *VLUser::Instance().GetTimeMission();
}

void RefreshBadge() {
    if (NewBadgeManager::HasInstance()) NewBadgeManager::Instance()->RefreshTimeMissionBadge();
}

}  // namespace

REGISTER_COMPONENT(TimeMissionButton, MoveButton);

void TimeMissionButton::Describe(Schema<TimeMissionButton>& schema) {
    schema.Field("timeObj", &TimeMissionButton::timeObj);
    schema.Field("openObj", &TimeMissionButton::openObj);
    schema.Field("closeObj", &TimeMissionButton::closeObj);
    schema.Field("mTimeMission_Tween", &TimeMissionButton::mTimeMission_Tween);
    schema.Field("mArrow", &TimeMissionButton::mArrow);
    schema.Field("mtimer", &TimeMissionButton::mtimer);
    schema.Field("mGauge", &TimeMissionButton::mGauge);
    schema.Field("mGaugeLabel", &TimeMissionButton::mGaugeLabel);
    schema.Field("mTimeDes", &TimeMissionButton::mTimeDes);
    schema.Field("mMissionBox", &TimeMissionButton::mMissionBox);
    schema.Field("mSuccessBox", &TimeMissionButton::mSuccessBox);
    schema.Field("mWealthType", &TimeMissionButton::mWealthType);
    schema.Field("mWealthType_2", &TimeMissionButton::mWealthType_2);
    schema.Field("mRewardValue", &TimeMissionButton::mRewardValue);
    schema.Field("mRewardValue_2", &TimeMissionButton::mRewardValue_2);
    schema.Field("mRewardSkeletonPrefab", &TimeMissionButton::mRewardSkeletonPrefab);
    schema.Field("mRewardEffectPlace", &TimeMissionButton::mRewardEffectPlace);
    schema.Handler("OnClick", &TimeMissionButton::OnClick);
    schema.Handler("OnChangeLang", &TimeMissionButton::OnChangeLang);
    schema.Handler("Click_OpenTimeFrame", &TimeMissionButton::Click_OpenTimeFrame);
    schema.Handler("Click_CloseTime", &TimeMissionButton::Click_CloseTime);
    schema.Handler("Click_RewardTimeMission", &TimeMissionButton::Click_RewardTimeMission);
}

void TimeMissionButton::StartButtonAnimation() {
    VLUser& user = VLUser::Instance();
    if (!user.GetTimeMission()) return;
    // A mission reported as new is activated; any other has its remaining time set again from its
    // own Time(). Both happen before Time() is read for the countdown below.
    if (user.IsCheckNewTimeMission()) {
        user.ActiveTimemission();
    } else {
        user.RemainTimeSetting(Selected().Time());
    }
    // Must be set before the calls below: ShowReward dereferences it, and RefreshGaugeTimemission
    // and OnChangeLang take null to mean that there is no mission.
    mTimedata = Selected().Data();
    MoveButton::StartButtonAnimation();

    ShowReward();
    RefreshGaugeTimemission();
    OnChangeLang();
    StartCountdown(static_cast<float>(Selected().Time().TotalSeconds()));
    SoundController::Instance().DavidEffect_yo();
    SetActive(timeObj, true);
    // Has to follow StartCountdown. A mission brought back at its goal has already passed the
    // check in RefreshGaugeTimemission, but the timer was started after that and must be stopped
    // again.
    CheckComplete();
    ActiveFrame(true);
}

void TimeMissionButton::ShowReward() {
    // Kept in a field because PlayRewardEffect needs it after the claim, when mTimedata is already
    // null.
    rewardData = RewardPoolTable::GetData(mTimedata->RewardPoolID);
    if (!rewardData) return;
    const RewardResult reward = rewardData->Entry(0);
    for (Sprite* icon : {mWealthType, mWealthType_2}) ShowRewardIcon(icon, reward.RewardType, false);
    for (Label* amount : {mRewardValue, mRewardValue_2}) ShowRewardAmount(amount, reward);
}

void TimeMissionButton::StartCountdown(float seconds) {
    if (!mtimer) return;
    mtimer->setTextType(TimerUI::TextType::MMSS);
    // Running out counts as a failure. CheckComplete stops the timer at the goal, so a finished
    // mission can wait for its claim.
    mtimer->setFinishedCallback([this] { SetFailTimeMission(); });
    mtimer->Reset();
    mtimer->startTimer(seconds);
}

void TimeMissionButton::RefreshGaugeTimemission() {
    if (!mTimedata) return;
    const TimeMission& mission = Selected();
    if (mission.IsComplete()) {
        VLUser::Instance().SavePauseTimeMission();
        CheckComplete();
    }
    // The casts keep the fraction, so 3 of 10 gives 0.3. MaxValue must not be zero.
    SetValue(mGauge, static_cast<float>(mission.Value()) / static_cast<float>(mission.MaxValue()));
    SetText(mGaugeLabel, Format("{0}/{1}", mission.Value(), mission.MaxValue()));
}

bool TimeMissionButton::CheckComplete() {
    const bool complete = Selected().IsComplete();
    SetActive(mSuccessBox, complete);
    SetActive(mMissionBox, !complete);
    if (complete && mtimer) {
        mtimer->stopTimer();
        mtimer->setTimeLabelContent(0);
        RefreshBadge();
    }
    return complete;
}

void TimeMissionButton::OnChangeLang() {
    // The tutorial shows the panel before there is a mission.
    if (!mTimedata) return SetText(mTimeDes, LangPack::Get("TimeMission_Sample"));
    // The mission's type and target make up the key, and its goal is then passed to the text found
    // under that key.
    const std::string key = Format(mTimedata->LangDesFormat, mTimedata->Type, mTimedata->TargetID);
    SetText(mTimeDes, LangPack::Get(key, Selected().MaxValue()));
}

void TimeMissionButton::ActiveFrame(bool active) {
    if (mTimeMission_Tween) active ? mTimeMission_Tween->PlayReverse() : mTimeMission_Tween->PlayForward();
    // A horizontal scale of -1 mirrors the arrow while the description is closed.
    if (mArrow) mArrow->SetScale({active ? 1 : -1, 1});
    SetActive(openObj, !active);
    SetActive(closeObj, active);
}

void TimeMissionButton::Click_OpenTimeFrame() {
    SoundController::Instance().EffectMainBTN();
    ActiveFrame(true);
}

void TimeMissionButton::Click_CloseTime() {
    SoundController::Instance().EffectMainBTN();
    ActiveFrame(false);
}

void TimeMissionButton::Click_RewardTimeMission() {
    // Clears mTimedata in the same step as the test, so a second tap before the next mission
    // arrives returns here and pays nothing.
    if (!std::exchange(mTimedata, nullptr)) return;
    VLUser& user = VLUser::Instance();
    user.SetFirstTimemission();
    // The reward is paid while the claimed mission is still the selected one; after
    // ChangeNewTimeMission, Selected() may return another.
    Selected().OnReward();
    MissionManager::Instance().AddValue(MissionType::TimeMissionComplete, 1);
    user.ChangeNewTimeMission();
    RefreshBadge();
    PlayRewardEffect();
    ReAppearTimeMission();
}

void TimeMissionButton::PlayRewardEffect() {
    constexpr int kOrder = 20;
    auto* effect = Instantiate<RewardSkeleton>(mRewardSkeletonPrefab, mRewardEffectPlace);
    // Without an effect no callback would come, so the panel leaves at once. Otherwise it stays
    // until the animation has ended.
    if (!effect) return Leave();
    // Any reward other than diamonds plays the gold skin, and so does a reward pool that was not
    // found.
    const bool diamonds = rewardData && rewardData->Entry(0).RewardType == RewardType::Diamond;
    effect->SkeletonAnimationDo(diamonds ? RewardSkeletonSkinName::dia : RewardSkeletonSkinName::gold, kOrder,
                                SortingLayer::Default, [this] { Leave(); });
}

void TimeMissionButton::SetFailTimeMission() {
    // Cleared first, so that a claim or a gauge refresh arriving from here on returns early.
    mTimedata = nullptr;
    VLUser::Instance().SetFirstTimemission();
    if (mtimer) mtimer->stopTimer();
    GameUI::Instance()->POP_MissionFailedPop();
    VLUser::Instance().DeActiveTimemission();
    Leave();
    ReAppearTimeMission();
}

void TimeMissionButton::Leave() {
    Click_CloseTime();
    ResetAnimation();
}

void TimeMissionButton::ReAppearTimeMission() {
    // Keeps at most one return pending: an earlier call is dropped and the full wait begins anew,
    // so the next mission is not brought in twice.
    if (IsInvoking(&TimeMissionButton::StartButtonAnimation)) {
        LogError("Is Invoking?? TimeMission?? ");
        CancelInvoke(&TimeMissionButton::StartButtonAnimation);
    }
    Invoke(&TimeMissionButton::StartButtonAnimation, Config::CONST_TIME_MISSION_REAPPEAR);
}
