#pragma once

#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"

// How the local ad service ends its ads. With `Manual` it shows its card and the player decides.
enum class AdEnding { Manual, Reward, Close, LoadFailure, ShowFailure, EndlessLoad };
ENUM_NAMES(AdEnding, "manual", "reward", "close", "load-failure", "show-failure", "endless-load");

// The local ad service, which needs no network.
namespace AdNetwork {

// No ad loads before this.
void Initialize(std::string_view applicationId);
// Whether game time stands still behind an ad when the game follows iOS.
void SetPausesAppOnIOS(bool pauses);
// For the driver. It also holds for an ad that is loaded already.
void SetEnding(AdEnding ending);

}  // namespace AdNetwork

// One ad that pays for being watched. It is loaded once and shown once, and no event fires inside either call.
class RewardedAd final : public Object {
public:
    explicit RewardedAd(std::string unitId) : mUnitId(std::move(unitId)) {}

    void Load();
    bool IsLoaded() const { return mLoaded; }
    void Show();

    Event<> loaded;
    Event<std::string_view> failedToLoad;
    Event<> opening;
    Event<std::string_view> failedToShow;
    // With the reward's type and its amount.
    Event<std::string_view, double> earnedReward;
    Event<> closed;

private:
    // Runs a step in the next frame, unless the ad is gone by then.
    void Soon(void (RewardedAd::*step)());
    void FinishLoading();
    void Play();
    bool OpenCard();
    void End(bool watched);

    std::string mUnitId;
    bool mLoaded = false;
};
