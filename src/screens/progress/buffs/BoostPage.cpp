/*
 * Drives the parts that boost pages share: a countdown, a gauge and a character. A subclass's
 * Refresh calls ShowCountdown or ShowNoCountdown, and the end of the countdown calls Refresh
 * again. The gauge runs in its own routine, and the span it follows is kept in a member so that it
 * can be restarted after the page was hidden.
 */
#include "screens/progress/buffs/BoostPage.h"

#include "engine/base/Format.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/widgets/TimerUI.h"

REGISTER_COMPONENT(BoostPage, Component);

void BoostPage::Describe(Schema<BoostPage>& schema) {
    schema.Field("mCharacter", &BoostPage::mCharacter);
    schema.Field("ActiveObj", &BoostPage::ActiveObj);
    schema.Field("DeActiveObj", &BoostPage::DeActiveObj);
    schema.Field("mTimer", &BoostPage::mTimer);
    schema.Field("mGauge", &BoostPage::mGauge);
}

void BoostPage::OnCreate() {
    if (mTimer) {
        mTimer->setTextType(TimerUI::TextType::HHMMSS);
        mTimer->setFinishedCallback([this] { Refresh(); });
    }
    Refresh();
}

void BoostPage::OnEnable() {
    // Hiding the page ended the routine, so it starts anew from the kept span. The position comes
    // from the clock, so the hidden time is accounted for.
    if (mGaugeSpan) FollowGauge();
}

void BoostPage::ShowCountdown(DateTime end, float fullSeconds) {
    PoseCharacter(true);
    mGaugeSpan = {end, fullSeconds};
    FollowGauge();
    if (!mTimer) return;
    mTimer->Reset();
    mTimer->startTimer(end);
}

void BoostPage::FollowGauge() {
    // The old routine is stopped first, so that two never drive the gauge at once.
    StopRoutine(mGaugeRoutine);
    if (mGauge && mGaugeSpan) mGaugeRoutine = StartRoutine(ProgressbarSetting(mGaugeSpan->first, mGaugeSpan->second));
}

Routine BoostPage::ProgressbarSetting(DateTime end, float fullSeconds) {
    constexpr float kNearlyEmpty = 0.01f;
    // For a full length of 3600 seconds this gives a step of 3.6 seconds.
    const float step = fullSeconds * 0.01f * 0.1f;
    for (;;) {
        SetValue(mGauge, static_cast<float>((end - WallClock::Now()).TotalSeconds()) / fullSeconds);
        // Also ends the loop when the gauge no longer exists. With 3600 seconds as full, it stops
        // once less than 36 are left.
        if (!mGauge || mGauge->Value() < kNearlyEmpty) break;
        co_await Seconds{step};
    }
    mGaugeSpan.reset();
    // Otherwise the countdown's end brings the page back.
    if (!IsActive()) Refresh();
}

void BoostPage::ShowNoCountdown() {
    PoseCharacter(false);
    StopRoutine(mGaugeRoutine);
    // Without this, OnEnable would restart the gauge for a boost that is over.
    mGaugeSpan.reset();
    SetValue(mGauge, 0);
    if (!mTimer) return;
    mTimer->stopTimer();
    mTimer->SetValue("00:00");
}

void BoostPage::ShowLook(bool active) {
    SetActive(ActiveObj, active);
    SetActive(DeActiveObj, !active);
}

void BoostPage::PoseCharacter(bool running) {
    if (!mCharacter) return;
    mCharacter->SetInitialSkin(mSkin);
    mCharacter->Initialize();
    mCharacter->Play(Format(running ? "{0}_on" : "{0}_off", mSkin), true);
}
