/*
 * Loads a rewarded ad ahead of time, shows it on request and reports the result through a stored
 * completion. A request first passes a connection check, then either shows the loaded ad or waits,
 * with `m_action` as its retry and a timer as its limit. The ad's events do not answer the caller
 * directly: they set `m_rewardSuccess` and schedule `InvokeRewardCallback`, which settles
 * everything a moment later. After an ad closes or fails to show, the next one is created after
 * the same delay.
 */
#include "services/ads/AdvertisementManager.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "foundation/Config.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "platform/online/RewardedAd.h"
#include "player/RecordManager.h"
#include "screens/street/hud/GameUI.h"
#include "services/InternetProbe.h"
#include "ui/alerts/AlertManager.h"
#include "ui/alerts/CommonIndicatorManager.h"

namespace {

// Gathers events that arrive close together, in whatever order, into one result.
constexpr float kDeliveryDelay = 0.1f;
// In seconds, counted anew each time a request starts to wait.
constexpr float kLongestLoadWait = 10;

void Warn(AlertManager::WaringType warning) {
    AlertManager::Instance()->ShowWarningText(warning);
}

}  // namespace

AdvertisementManager::AdvertisementManager() = default;
AdvertisementManager::~AdvertisementManager() = default;

void AdvertisementManager::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void AdvertisementManager::InitRewardADList() {
    InitalizeADNetwork();
    CreateCommonRewardADView();
}

void AdvertisementManager::InitalizeADNetwork() {
    // `Start` and `InitRewardADList` both come through here, in either order. The exchange lets
    // only the first call reach the network's setup.
    if (std::exchange(IsDoInitailize, true)) return;
    AdNetwork::SetPausesAppOnIOS(true);
    AdNetwork::Initialize(Config::GAME_NAME);
}

void AdvertisementManager::CreateCommonRewardADView() {
    // Set before the load starts, so that a request arriving meanwhile waits in
    // `UserChoseToWatchAd` instead of being treated as failed.
    IsCommonADLoading = true;
    // The assignment destroys the previous ad. The closed and failed-to-show handlers therefore
    // create the next one through a delayed call, and not while the old ad is still raising its
    // event.
    m_CommonRewardAD = std::make_unique<RewardedAd>(AdvertisementTable::GetDataUnitID(ADViewRewardType::Ads_common));
    RewardedAd& ad = *m_CommonRewardAD;
    ad.loaded.Add(this, &AdvertisementManager::HandleCommonRewardedADLoaded);
    ad.failedToLoad.Add(this, &AdvertisementManager::HandleRewardedAdFailedToLoad);
    ad.opening.Add(this, &AdvertisementManager::HandleRewardedAdOpening);
    ad.failedToShow.Add(this, &AdvertisementManager::HandleRewardedAdFailedToShow);
    ad.earnedReward.Add(this, &AdvertisementManager::HandleUserEarnedReward);
    ad.closed.Add(this, &AdvertisementManager::HandleRewardedAdClosed);
    ad.Load();
}

void AdvertisementManager::CreateRewardADType(ADViewRewardType kind) {
    if (kind == ADViewRewardType::Ads_common) CreateCommonRewardADView();
}

void AdvertisementManager::ShowRewardADVideo(ADViewRewardType adID, Completion finishedCallback) {
    // The last ad has ended and its answer only waits out the delay. It belongs to the request that showed the ad.
    if (IsInvoking(&AdvertisementManager::InvokeRewardCallback)) InvokeRewardCallback();
    mADviewType = adID;
    m_rewardBasedVideoFinishedCallback = nullptr;
    if (adID == ADViewRewardType::None) return;
    if (!AdvertisementTable::GetData(adID)) return LogError("adData is null");

    CommonIndicatorManager::Show();
    ++mProbesWaiting;
    // The probe carries its own completion, so a failed check answers its own request with false
    // directly. The completion reaches the shared member only once the connection is confirmed.
    CheckInterNetState([this, finished = std::move(finishedCallback)](bool connected) {
        --mProbesWaiting;
        if (connected) return RewardADShow(finished);
        CommonIndicatorManager::Hide(1);
        if (finished) finished(false);
        Warn(AlertManager::WaringType::Internet);
    });
}

void AdvertisementManager::CheckInterNetState(std::function<void(bool connected)> action) {
    StartRoutine(checkInternetConnection(std::move(action)));
}

void AdvertisementManager::RewardADShow(Completion action) {
    // `HandleRewardedAdClosed` reads this flag to tell an ad that paid from one that was
    // dismissed. Left over from an earlier ad, it would suppress the false answer for this one.
    isResultRewardVideo = false;
    m_rewardBasedVideoFinishedCallback = std::move(action);
    UserChoseToWatchAd();
}

void AdvertisementManager::UserChoseToWatchAd() {
    // This method is also its own retry, run from the loaded event. The timer has to go before the
    // ad is shown, or it would deliver a false result while the ad is playing.
    StopWaitingForLoad();
    if (WatchADview(mADviewType)) return LogInfo("ADLoad and Show Success");

    LogInfo(Format("Error = IsCommonADLoading : {0}", IsCommonADLoading));
    // Just after a close the shown ad is spent and the next one is about to load: wait for it as for any load.
    if (IsCommonADLoading || IsInvoking(&AdvertisementManager::CreateInvokeRewardAD)) {
        // Three things end this wait: the loaded event runs the retry, a failed load drops it, and
        // the timer drops it after ten seconds. The last two also deliver false.
        m_action = [this] { UserChoseToWatchAd(); };
        Invoke(&AdvertisementManager::CheckADSetting, kLongestLoadWait);
        if (!CommonIndicatorManager::IsShowIndicator()) CommonIndicatorManager::Show();
        return;
    }
    CommonIndicatorManager::Hide(1);
    LogError(IsADLoadFail ? "Load Fail" : "??????");
    // A failed load schedules no new attempt of its own. The next request starts one here, for the
    // benefit of later requests.
    if (IsADLoadFail) CreateRewardADType(mADviewType);
}

bool AdvertisementManager::WatchADview(ADViewRewardType kind) {
    if (kind == ADViewRewardType::Ads_common && m_CommonRewardAD && m_CommonRewardAD->IsLoaded()) {
        m_CommonRewardAD->Show();
        return true;
    }
    LogInfo(Format("check load ad type {0} is {0}", kind));
    return false;
}

// The retry and its time limit belong together. With only one of them cleared, a finished wait
// could still show an ad or report a failure.
void AdvertisementManager::StopWaitingForLoad() {
    m_action = nullptr;
    CancelInvoke(&AdvertisementManager::CheckADSetting);
}

// A load that keeps the request waiting this long is given up. The failure's delivery releases the request's hold
// on the busy indicator and asks for the ad-load warning, each once.
void AdvertisementManager::CheckADSetting() {
    LogInfo("adload fail");
    if (Device::Kind() != PlatformKind::Android) {
        if (GameUI* hud = GameUI::Instance()) hud->POP_IOSADPOP();
    }
    StopWaitingForLoad();
    DeliverSoon(false);
}

void AdvertisementManager::HandleCommonRewardedADLoaded() {
    IsCommonADLoading = false;
    IsADLoadFail = false;
    if (!m_action) {
        // A request that is still checking the connection holds the indicator for itself.
        if (mProbesWaiting == 0) CommonIndicatorManager::Hide(1);
        return;
    }
    LogInfo("ReLoad ADView");
    // The retry goes through `UserChoseToWatchAd` again, which stops the timer and finds the ad
    // loaded.
    Run(m_action);
}

void AdvertisementManager::HandleRewardedAdLoaded() {
    LogInfo("The rewarded ad has loaded");
}

void AdvertisementManager::HandleRewardedAdFailedToLoad(std::string_view message) {
    IsCommonADLoading = false;
    IsADLoadFail = true;
    LogInfo(Format("The rewarded ad failed to load: {0}", message));
    StopWaitingForLoad();
    CommonIndicatorManager::Hide(1);
    // A load can fail with no request waiting. The delivery then has no completion to call, but
    // still shows the ad-load warning.
    DeliverSoon(false);
}

void AdvertisementManager::HandleRewardedAdFailedToShow(std::string_view message) {
    LogInfo(Format("The rewarded ad failed to show: {0}", message));
    CommonIndicatorManager::Hide(1);
    Invoke(&AdvertisementManager::InvokeLogFail, kDeliveryDelay);
    DeliverSoon(false);
    Invoke(&AdvertisementManager::CreateInvokeRewardAD, kDeliveryDelay);
}

void AdvertisementManager::HandleUserEarnedReward(std::string_view type, double amount) {
    LogInfo(Format("The rewarded ad pays {0} {1}", amount, type));
    CommonIndicatorManager::Hide(1);
    isResultRewardVideo = true;
    // An amount of zero is delivered as no reward, although the ad was watched to its end.
    DeliverSoon(amount > 0);
}

void AdvertisementManager::HandleRewardedAdClosed() {
    CommonIndicatorManager::Hide(1);
    LogInfo("The rewarded ad was closed");
    // Once the reward has come, its delivery stands. If the close comes first, false is scheduled
    // here, and a reward 0.05 seconds later turns `m_rewardSuccess` to true before the 0.1 seconds
    // are over, so the caller still hears true.
    if (!isResultRewardVideo) DeliverSoon(false);
    Invoke(&AdvertisementManager::CreateInvokeRewardAD, kDeliveryDelay);
}

// The last result before the delivery wins, because the flag is read only when
// `InvokeRewardCallback` runs.
void AdvertisementManager::DeliverSoon(bool success) {
    m_rewardSuccess = success;
    Invoke(&AdvertisementManager::InvokeRewardCallback, kDeliveryDelay);
}

void AdvertisementManager::InvokeRewardCallback() {
    // Drops deliveries that are still pending, both when two events have each scheduled one and
    // when `ShowRewardADVideo` calls this early. Otherwise a leftover would answer the next
    // request with this ad's result.
    CancelInvoke(&AdvertisementManager::InvokeRewardCallback);
    CommonIndicatorManager::Hide(1);
    // The member is emptied before the call, so a completion that asks for another ad can store a
    // new one without losing it when this returns.
    if (const Completion finished = std::exchange(m_rewardBasedVideoFinishedCallback, nullptr)) {
        finished(m_rewardSuccess);
    }
    if (m_rewardSuccess) {
        RecordManager::Instance().Add(RecordType::ADView, 1);
    } else {
        Warn(AlertManager::WaringType::AdLoad);
    }
}

void AdvertisementManager::InvokeLogFail() {
    AlertManager* alerts = AlertManager::Instance();
    alerts->InitSetting();
    alerts->CreateTextBox("ADManager HandleRewardedAdFailedToShow ", false, 0);
}

std::string AdvertisementManager::GetDeviceID() {
    return Device::UniqueId();
}

std::string AdvertisementManager::Md5Sum(std::string_view text) {
    return Crypto::ToHex(Crypto::Md5(text));
}
