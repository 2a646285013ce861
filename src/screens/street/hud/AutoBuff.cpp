/*
 * Keeps the auto touch display in step with two inputs: the street's mode and the buff that VLUser
 * reports. CheckAutoBuff reads the buff again, redraws the colour and timer, and then applies the
 * current mode once more; TouchBtnControllGaugeMove stores a new mode and moves the gauge and icon
 * to suit. The timer's end leads back to CheckAutoBuff, so the display follows when a timed buff
 * runs out.
 */
#include "screens/street/hud/AutoBuff.h"

#include "engine/base/Format.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "player/VLUser.h"
#include "screens/street/hud/GaugeMoveBtn.h"
#include "ui/widgets/TimerUI.h"

REGISTER_COMPONENT(AutoBuff, Component);

void AutoBuff::Describe(Schema<AutoBuff>& schema) {
    schema.Field("mAutoBuffIcon", &AutoBuff::mAutoBuffIcon);
    schema.Field("mAutoTimerObj", &AutoBuff::mAutoTimerObj);
    schema.Field("mAutoSprite", &AutoBuff::mAutoSprite);
    schema.Field("mtimer", &AutoBuff::mtimer);
    schema.Field("mInfinityAuto", &AutoBuff::mInfinityAuto);
    schema.Field("mInfinityValue", &AutoBuff::mInfinityValue);
    schema.Field("mAutoGaugeMoveBtn", &AutoBuff::mAutoGaugeMoveBtn);
    schema.Field("mGauge", &AutoBuff::mGauge);
}

std::string AutoBuff::InfinityText() {
    // The share is rounded to a whole per cent, so 0.254 gives +25%.
    return Format("+{0}%", RoundToInt(VLUser::Instance().TotalInfinityValue() * 100));
}

bool AutoBuff::IsAuto() const {
    return VLUser::Instance().isAutoTouchBuff();
}

void AutoBuff::CheckAutoBuff() {
    SettingAutoBuff(IsAuto());
    TouchBtnControllGaugeMove(IsManagemode);
}

void AutoBuff::SettingAutoBuff(bool active) {
    SetColor(mAutoSprite, active ? Util::ActiveBuffColor : Util::GrayColor);
    // A permanent buff has no end to count down to, so the timer is hidden and not started.
    const bool timed = !VLUser::Instance().IsInfinityAuto();
    SetActive(mAutoTimerObj, timed);
    if (timed) SettingTimer(active);
}

void AutoBuff::SettingTimer(bool active) {
    if (!mtimer) return;
    if (!active) return mtimer->stopTimer();
    mtimer->Reset();
    mtimer->setTextType(TimerUI::TextType::MMSS);
    mtimer->setFinishedCallback([this] { CheckAutoBuff(); });
    mtimer->startTimer(static_cast<float>(VLUser::Instance().AutoTouchBuff().TotalSeconds()));
}

void AutoBuff::AutoBuffIconActive() {
    if (!mAutoBuffIcon) return;
    // In manage mode the icon shows while the buff is off, and the gauge comes out while it is on.
    mAutoBuffIcon->SetActive(IsManagemode && !IsAuto());
    if (!VLUser::Instance().IsInfinityAuto()) return;
    SetActive(mInfinityAuto, true);
    SetText(mInfinityValue, InfinityText());
}

void AutoBuff::GaugeAnimation(bool active) {
    if (!mAutoGaugeMoveBtn) return;
    if (active) {
        mAutoGaugeMoveBtn->PlayFowardAnimation();
    } else {
        mAutoGaugeMoveBtn->PlayReverseAnimation();
    }
}

void AutoBuff::TouchBtnControllGaugeMove(bool manageMode) {
    // The mode must be stored first, because AutoBuffIconActive reads it.
    IsManagemode = manageMode;
    GaugeAnimation(IsManagemode && IsAuto());
    AutoBuffIconActive();
}

void AutoBuff::SetGaugeValue(float value) {
    SetValue(mGauge, value);
}
