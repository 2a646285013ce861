/*
 * Runs a balloon's trip as a state machine: fly in, hover, fly out, gone. `SettingSkeleton` starts
 * it, and then the end of a flight or the hover timer asks `SetState` for the next state. A tap
 * can cut the trip short from any visible state, since both payouts finish in
 * `ReceiveRewardState`, which sets `None`. Reaching `None` hides the balloon and calls the HUD.
 */
#include "scene/touch/GiftBallon.h"

#include "engine/input/Collider.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Tween.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/rewards/RewardPoolTable.h"
#include "scene/effects/GoldEffect.h"
#include "scene/effects/RewardSkeleton.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "screens/street/hud/GameUI.h"
#include "services/ads/AdvertisementManager.h"

REGISTER_COMPONENT(GiftBallon, Component);

namespace {

constexpr int NormalRewardDataid = 41;
constexpr int RareRewardDataid = 42;
constexpr int kRewardOrder = 50;

// In seconds. Each flight begins with a pause.
constexpr float kPause = 1;
// An untapped trip takes 34 seconds: 1 + 20 to fly in, 10 to hover, 1 + 2 to fly out.
constexpr float kFlightIn = 20;
constexpr float kHover = 10;
constexpr float kFlightOut = 2;

}  // namespace

void GiftBallon::Describe(Schema<GiftBallon>& schema) {
    schema.Field("mStartPosition", &GiftBallon::mStartPosition);
    schema.Field("mStopPosition", &GiftBallon::mStopPosition);
    schema.Field("mEndPosition", &GiftBallon::mEndPosition);
    schema.Field("mTweenTransform", &GiftBallon::mTweenTransform);
    schema.Field("mBallonSkeleton", &GiftBallon::mBallonSkeleton);
    schema.Field("mRewardTemplate", &GiftBallon::mRewardTemplate);
    schema.Field("mTriggerContainer", &GiftBallon::mTriggerContainer);
    schema.Field("mGoldLabelEffect", &GiftBallon::mGoldLabelEffect);
    schema.Handler("Click_Ballon", &GiftBallon::Click_Ballon);
}

void GiftBallon::SettingSkeleton(BallonType type) {
    mType = type;
    // With `None` no state is entered, so no flight starts and the HUD is not called from here.
    if (type == BallonType::None) return;
    SkeletonEffectManager::Instance().ChangeSkinNameWithPlay(mBallonSkeleton, ToLower(NameOf(type)), true);
    SetState(AnimationState::Enter);
}

void GiftBallon::SetState(AnimationState state) {
    using enum AnimationState;
    mstate = state;
    // The tween is shared by both flights. Without this the handler of the flight in would also
    // run after the flight out and send the balloon back to `Stay`.
    mTweenTransform->finished.Clear();
    // Only `None` switches the collider off, so the balloon can be tapped in flight as well as
    // while it hovers.
    SetEnabled(mTriggerContainer, state != None);
    SetActive(mBallonSkeleton, state != None);
    switch (state) {
        case Enter: return Fly(*mStartPosition, *mStopPosition, kFlightIn, Stay);
        case Stay:
            // At most one hover timer is pending at a time.
            if (!IsInvoking(&GiftBallon::StayInvoke)) Invoke(&GiftBallon::StayInvoke, kHover);
            return;
        case End: return Fly(*mStopPosition, *mEndPosition, kFlightOut, None);
        // A tap may come in mid-flight, so the tween is stopped before the HUD is told.
        case None: mTweenTransform->SetEnabled(false); return GameUI::Instance()->GiftBallonStart();
    }
}

void GiftBallon::Fly(const Node& from, const Node& to, float seconds, AnimationState then) {
    TweenPosition& flight = *mTweenTransform;
    const Node& sky = *flight.GetNode().Parent();
    // The end points are converted to the space of the tween's parent, so the marker nodes may sit
    // elsewhere in the tree.
    flight.from = sky.WorldToLocal(from.WorldPosition());
    flight.to = sky.WorldToLocal(to.WorldPosition());
    flight.duration = seconds;
    flight.delay = kPause;
    flight.finished.Add(this, [this, then] { SetState(then); });
    flight.Restart();
}

void GiftBallon::StayInvoke() {
    // A tap may have ended the trip while the timer ran, and then there is nothing to send off.
    if (mstate != AnimationState::None) SetState(AnimationState::End);
}

void GiftBallon::Click_Ballon() {
    if (mstate != AnimationState::None) GetReward(mType);
}

void GiftBallon::GetReward(BallonType type) {
    if (type == BallonType::Normal) return GetNormalReward();
    // The balloon may be gone when the ad ends, hence the check of `self`. An ad that was not
    // watched changes nothing, and the trip goes on.
    AdvertisementManager::Instance()->ShowRewardADVideo(ADViewRewardType::Ads_common, [self = Ref(this)](bool watched) {
        if (watched && self) self->GetRareReward();
    });
}

void GiftBallon::GetNormalReward() {
    const auto results = VLUtil::ReceiveRewardPool(RewardPoolTable::GetData(NormalRewardDataid));
    CreateEffectReward();
    // The label shows the first result only. An empty list skips it, but the gift still counts as
    // opened and the balloon leaves.
    if (!results.empty()) ActiveGoldLabelEffect(results.front().GetPrice());
    ReceiveRewardState();
}

void GiftBallon::GetRareReward() {
    const auto results = VLUtil::ReceiveRewardPool(RewardPoolTable::GetData(RareRewardDataid));
    if (!results.empty()) GameUI::Instance()->POP_GiftRewardPopup(std::make_shared<RewardPopupData>(results));
    ReceiveRewardState();
}

void GiftBallon::CreateEffectReward() {
    if (auto* burst = Instantiate<RewardSkeleton>(mRewardTemplate, &GetNode())) {
        burst->GetNode().SetWorldPosition(mTriggerContainer->GetNode().WorldPosition());
        burst->SkeletonAnimationDo(RewardSkeletonSkinName::gold, kRewardOrder, SortingLayer::Default);
    }
}

void GiftBallon::ActiveGoldLabelEffect(int64_t value) {
    if (!mGoldLabelEffect) return;
    SetActive(mGoldLabelEffect, true);
    mGoldLabelEffect->SetLabel(Util::NumberSymbol(value, true));
    mGoldLabelEffect->PlayFowardAnimation();
}

void GiftBallon::ReceiveRewardState() {
    RecordManager::Instance().Add(RecordType::BoxOpen, 1);
    VLUser::Instance().SetTimeMissionValue(TimeMissionType::GiftBoxCount, 1);
    SetState(AnimationState::None);
}
