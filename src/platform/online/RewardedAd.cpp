/*
 * Simulates rewarded ads locally: the chosen ending decides which events fire, and in what order.
 * Load and Show only queue a step for the next frame, so a caller can still attach handlers after
 * either call. The ending and the initialized flag are shared by every ad and are read when a step
 * runs, not when it is queued.
 */
#include "platform/online/RewardedAd.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/Logging.h"
#include "platform/Device.h"
#include "platform/online/AdCard.h"
#include "platform/online/Later.h"

namespace {

constexpr std::string_view kNoFill = "No ad is available.";

bool sInitialized = false;
bool sPausesAppOnIOS = false;
AdEnding sEnding = AdEnding::Manual;

}  // namespace

void AdNetwork::Initialize(std::string_view applicationId) {
    LogInfo(fmt::format("Serving local ads to {}", applicationId));
    sInitialized = true;
}

void AdNetwork::SetPausesAppOnIOS(bool pauses) {
    sPausesAppOnIOS = pauses;
}

void AdNetwork::SetEnding(AdEnding ending) {
    sEnding = ending;
}

void RewardedAd::Load() {
    Soon(&RewardedAd::FinishLoading);
}

void RewardedAd::Show() {
    // Taking the flag here makes a second Show before another load do nothing, without an event.
    if (std::exchange(mLoaded, false)) Soon(&RewardedAd::Play);
}

void RewardedAd::Soon(void (RewardedAd::*step)()) {
    RunNextFrame([ad = Ref(this), step] {
        if (ad) (ad.Get()->*step)();
    });
}

void RewardedAd::FinishLoading() {
    // Queues itself again every frame without firing an event, until another ending is set.
    if (sEnding == AdEnding::EndlessLoad) return Load();
    if (!sInitialized || mUnitId.empty() || sEnding == AdEnding::LoadFailure) return failedToLoad(kNoFill);
    mLoaded = true;
    loaded();
}

void RewardedAd::Play() {
    switch (sEnding) {
        case AdEnding::Manual: return OpenCard() ? opening() : failedToShow("The ad card is missing.");
        case AdEnding::Reward:
        case AdEnding::Close: opening(); return End(sEnding == AdEnding::Reward);
        case AdEnding::ShowFailure: return failedToShow("The ad could not be shown.");
        // Reached when the ending was changed after the ad had loaded.
        case AdEnding::LoadFailure:
        case AdEnding::EndlessLoad: return failedToLoad(kNoFill);
    }
}

bool RewardedAd::OpenCard() {
    return AdCard::Open(sPausesAppOnIOS && Device::Kind() == PlatformKind::IOS, [ad = Ref(this)](bool watched) {
        if (ad) ad->End(watched);
    });
}

void RewardedAd::End(bool watched) {
    // The reward comes before closed, so a handler of closed can already tell whether it was
    // earned.
    if (watched) earnedReward("Reward", 1);
    closed();
}
