/*
 * Brings the bus button in and out through delayed calls. An arrival schedules a departure, and a
 * departure schedules the next arrival; a running bus cancels both, and the end of its timer
 * brings on the departure instead.
 */
#include "screens/street/hud/BusButton.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Tween.h"
#include "foundation/Config.h"
#include "player/VLUser.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/TimerUI.h"

REGISTER_COMPONENT(BusButton, MoveButton);

void BusButton::Describe(Schema<BusButton>& schema) {
    schema.Field("mScaleObj", &BusButton::mScaleObj);
    schema.Field("mTimer", &BusButton::mTimer);
    schema.Handler("OnClick", &BusButton::OnClick);
}

void BusButton::StartButtonAnimation() {
    MoveButton::StartButtonAnimation();
    SoundController::Instance().EffectBusReady();
    if (mTweeposition) mTweeposition->finished.Add(this, [this] { SetActive(mScaleObj, true); });
    // This must precede RefreshBuff, which cancels the departure when a bus is running. The other
    // way round, the button would leave after 60 seconds in spite of the bus.
    ResetButtonInvoke();
    RefreshBuff();
}

void BusButton::ResetAnimation() {
    // Before the first arrival the base class does the reset alone, and no next arrival is
    // scheduled here.
    if (isfirst) {
        MoveButton::ResetAnimation();
    } else {
        // Removed before the way back, so that the tween's end does not show mScaleObj on a button
        // that has left.
        if (mTweeposition) mTweeposition->finished.Remove(this);
        PlayReverseAnimation();
        StartButtonInvoke();
    }
    SetActive(mScaleObj, false);
    OnDisApear();
    CancelResetAnimation();
}

void BusButton::StartButtonInvoke() {
    CancelStarAnimtion();
    Invoke(&BusButton::StartButtonAnimation, Config::CONST_TOURIST_BUS_REAPEAT_TIME);
    LogInfo("Next Bus Call");
}

void BusButton::ResetButtonInvoke() {
    CancelResetAnimation();
    Invoke(&BusButton::ResetAnimation, DurationTime);
}

void BusButton::RefreshBuff() {
    const VLUser& user = VLUser::Instance();
    isfirst = false;
    SetActive(mTimer, user.isBusBuff());
    if (!user.isBusBuff()) return;
    TimerSetting(user.GetBusTimeValue());
    CancelResetAnimation();
    CancelStarAnimtion();
    // An ad can end after the button has left.
    PlayFowardAnimation();
}

void BusButton::TimerSetting(float seconds) {
    if (!mTimer) return;
    mTimer->Reset();
    mTimer->setTextType(TimerUI::TextType::MMSS);
    // Each change hands the time left to VLUser, so the count does not live in this widget alone.
    mTimer->ChangeTimerCallback = [](float left) { VLUser::Instance().SaveBusBuffTime(left); };
    mTimer->setFinishedCallback([this] { ResetAnimation(); });
    mTimer->startTimer(seconds);
}

void BusButton::OnClick() {
    if (!VLUser::Instance().isBusBuff()) GameUI::Instance()->Click_TouristButPopup();
}
