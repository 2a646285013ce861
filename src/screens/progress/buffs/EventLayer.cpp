/*
 * Runs the gold boost page together with a gacha that is earned by watching ads. Refresh redraws
 * both halves from the user's data: ActiveEvent passes the boost's end to the base page, and
 * ActiveLandscapeGacha shows either the ad progress or the wait until the next round. The click
 * handlers change the user's data first and redraw afterwards, so the page keeps no state of its
 * own about either.
 */
#include "screens/progress/buffs/EventLayer.h"

#include "engine/layout/Schema.h"
#include "foundation/Config.h"
#include "foundation/VLUtil.h"
#include "player/VLUser.h"
#include "player/missions/MissionManager.h"
#include "scene/GameLayer.h"
#include "screens/CountedAd.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/TimerUI.h"

namespace {

constexpr int kAdsForEventGacha = 3;

// Needs both the rest to be over and enough ads; the button's look and its handler share this
// test, so they cannot disagree.
bool CanClaimEventGacha() {
    const VLUser& user = VLUser::Instance();
    return user.isValidEventGacha() && user.GetEventCount() >= kAdsForEventGacha;
}

}  // namespace

REGISTER_COMPONENT(EventLayer, BoostPage);

void EventLayer::Describe(Schema<EventLayer>& schema) {
    schema.Field("VideoObj", &EventLayer::VideoObj);
    schema.Field("mClaim", &EventLayer::mClaim);
    schema.Field("mDeClaim", &EventLayer::mDeClaim);
    schema.Field("mADCountObjs", &EventLayer::mADCountObjs);
    schema.Field("mGachaTimer", &EventLayer::mGachaTimer);
    schema.Handler("Click_ADVIEW", &EventLayer::Click_ADVIEW);
    schema.Handler("Click_EventGacha", &EventLayer::Click_EventGacha);
}

bool EventLayer::IsActive() const {
    return VLUser::Instance().isGoldBuff();
}

void EventLayer::Refresh() {
    ActiveEvent();
    ActiveLandscapeGacha();
}

void EventLayer::ActiveEvent() {
    ShowLook(IsActive());
    // The ad offer stays up while the boost runs, since another ad adds more time.
    SetActive(VideoObj, true);
    if (!IsActive()) return ShowNoCountdown();
    ShowCountdown(VLUser::Instance().GoldBuffTime(), Config::CONST_GOLD_BUFF_MAX_TIME);
}

void EventLayer::ActiveLandscapeGacha() {
    const VLUser& user = VLUser::Instance();
    const bool resting = !user.isValidEventGacha();
    SetActive(mClaim, CanClaimEventGacha());
    SetActive(mDeClaim, !CanClaimEventGacha());
    int ads = 0;
    // While resting, all marks are lit and the counter is not advanced. Otherwise, with an event
    // count of 2, the first two marks light up and the third stays dark.
    for (Node* mark : mADCountObjs) SetActive(mark, resting || ++ads <= user.GetEventCount());

    if (!mGachaTimer) return;
    SetActive(mGachaTimer, true);
    mGachaTimer->Reset();
    // The text shows whenever no rest is running, even if ads are still needed; the claim nodes
    // above tell the two apart.
    if (!resting) return mGachaTimer->SetValue("Claim");
    mGachaTimer->setTextType(TimerUI::TextType::HHMMSS);
    // When the rest ends, this half redraws itself and leaves the waiting look.
    mGachaTimer->setFinishedCallback([this] { ActiveLandscapeGacha(); });
    mGachaTimer->startTimer(user.EventGachaTime());
}

void EventLayer::Click_ADVIEW() {
    // The boost time and the mission progress are given whether or not the page still exists; only
    // the redraw depends on it.
    ShowCountedAd([self = Ref(this)] {
        SoundController::Instance().EffectMainBTN();
        VLUser::Instance().AddGoldBuffTime(Config::CONST_GOLD_BUFF_ADVIEW_TIME_VALUE);
        MissionManager::Instance().AddValue(MissionType::GoldBuff, 1);
        GameLayer::AnalyticsLogEvent(LogEventName::ad_income_x2);
        if (self) self->Refresh();
        // The popup may have closed during the ad, and so cannot be relied on to tell the HUD.
        if (GameUI::HasInstance()) GameUI::Instance()->RefreshGoldEvent();
    });
}

void EventLayer::Click_EventGacha() {
    if (!CanClaimEventGacha()) return SoundController::Instance().EffectFailBTN();
    SoundController::Instance().EffectMainBTN();
    // The rest begins before the redraw and the gacha popup, so the page already shows the wait
    // and a further tap meets the check above.
    VLUser::Instance().SetEventGachaTime();
    ActiveLandscapeGacha();
    VLUtil::POP_RareGacha();
}
