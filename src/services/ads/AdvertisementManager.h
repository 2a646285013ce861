#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/UI_Singleton.h"
#include "player/AdvertisementTable.h"

class RewardedAd;

// The one road to a rewarded ad: it keeps one loaded, shows it on request and tells the caller how it ended.
class AdvertisementManager final : public UI_Singleton<AdvertisementManager> {
public:
    using Completion = std::function<void(bool rewarded)>;

    AdvertisementManager();
    ~AdvertisementManager() override;

    // The completion runs at most once, in a later frame, when its screen may be gone. A newer request drops it,
    // unless its ad has already ended: then it gets its answer first.
    void ShowRewardADVideo(ADViewRewardType adID, Completion finishedCallback);
    // The same for the kind last asked for, without the probe.
    void RewardADShow(Completion action);
    void CheckInterNetState(std::function<void(bool connected)> action);

    // For every start of the game scene.
    void InitRewardADList();
    void InitalizeADNetwork();
    void CreateCommonRewardADView();
    void RewardADSetting() { CreateCommonRewardADView(); }
    void CreateRewardADType(ADViewRewardType kind);
    // There is no test ad.
    void CreateAndLoadTestRewardedAd() {}
    RewardedAd* RewardedTest() const { return nullptr; }

    void HandleCommonRewardedADLoaded();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(std::string_view message);
    void HandleRewardedAdOpening() {}
    void HandleRewardedAdFailedToShow(std::string_view message);
    void HandleUserEarnedReward(std::string_view type, double amount);
    void HandleRewardedAdClosed();

    static std::string GetDeviceID();
    static std::string Md5Sum(std::string_view text);

    void OnCreate() override;
    void Start() override { InitalizeADNetwork(); }

private:
    void UserChoseToWatchAd();
    bool WatchADview(ADViewRewardType kind);
    void StopWaitingForLoad();
    void CheckADSetting();
    void DeliverSoon(bool success);
    void InvokeRewardCallback();
    void CreateInvokeRewardAD() { CreateRewardADType(mADviewType); }
    void InvokeLogFail();

    ADViewRewardType mADviewType = ADViewRewardType::None;
    std::unique_ptr<RewardedAd> m_CommonRewardAD;
    Completion m_rewardBasedVideoFinishedCallback;
    // The retry of a request that waits for the load.
    Action m_action;
    bool m_rewardSuccess = false;
    bool isResultRewardVideo = false;
    bool IsDoInitailize = false;
    bool IsCommonADLoading = false;
    bool IsADLoadFail = false;
    // Requests whose connection check has not answered yet.
    int mProbesWaiting = 0;
};
