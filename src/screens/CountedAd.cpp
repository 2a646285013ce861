/*
 * Gives the ad service a callback with its own copy of the action, as it may run after this
 * returns; an unrewarded ad does nothing.
 */
#include "screens/CountedAd.h"

#include "player/VLUser.h"
#include "player/missions/MissionManager.h"
#include "services/ads/AdvertisementManager.h"

void ShowCountedAd(Action onReward) {
    AdvertisementManager::Instance()->ShowRewardADVideo(ADViewRewardType::Ads_common, [onReward](bool rewarded) {
        if (!rewarded) return;
        VLUser::Instance().SetTimeMissionValue(TimeMissionType::ADViewCount, 1);
        MissionManager::Instance().AddValue(MissionType::ADview, 1);
        Run(onReward);
    });
}
