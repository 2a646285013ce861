/*
 * Keeps the auto touch button in step with the user's buff. RefreshBuff is the centre: it picks
 * the permanent look or the timed one, and for the latter sets timer, images and character from a
 * single reading of the buff. It runs again when the timer finishes and when the offer popup
 * grants more time, so the button follows each change without polling.
 */
#include "screens/progress/buffs/AutoTouchBuffBtn.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"
#include "player/VLUser.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "screens/street/hud/AutoBuff.h"
#include "screens/street/hud/GameUI.h"
#include "ui/widgets/TimerUI.h"

REGISTER_COMPONENT(AutoTouchBuffBtn, Component);

void AutoTouchBuffBtn::Describe(Schema<AutoTouchBuffBtn>& schema) {
    schema.Field("mAutoBox", &AutoTouchBuffBtn::mAutoBox);
    schema.Field("mInfinityBox", &AutoTouchBuffBtn::mInfinityBox);
    schema.Field("mInfinityValue", &AutoTouchBuffBtn::mInfinityValue);
    schema.Field("tweenScale", &AutoTouchBuffBtn::tweenScale);
    schema.Field("mTimer", &AutoTouchBuffBtn::mTimer);
    schema.Field("mActiveBox", &AutoTouchBuffBtn::mActiveBox);
    schema.Field("mDeActiveBox", &AutoTouchBuffBtn::mDeActiveBox);
    schema.Field("mSkeleton", &AutoTouchBuffBtn::mSkeleton);
    schema.Field("mBuffBox", &AutoTouchBuffBtn::mBuffBox);
    schema.Handler("Click_ADviewGuestBuff", &AutoTouchBuffBtn::Click_ADviewGuestBuff);
}

bool AutoTouchBuffBtn::CheckBuff() const {
    return VLUser::Instance().isAutoTouchBuff();
}

void AutoTouchBuffBtn::RefreshBuff() {
    if (VLUser::Instance().IsInfinityAuto()) {
        SetActive(mAutoBox, false);
        SetActive(mInfinityBox, true);
        SetText(mInfinityValue, AutoBuff::InfinityText());
    } else {
        const bool active = CheckBuff();
        SettingTimer(active);
        SettingImg(active);
        SettingSkeleton(active);
    }
    // The buff box is told in both cases, as it shows the auto touch too.
    if (mBuffBox) mBuffBox->CheckAutoBuff();
}

void AutoTouchBuffBtn::SettingTimer(bool active) {
    if (!mTimer) return;
    // Stopping the timer also stops it from writing time back to the user.
    if (!active) return mTimer->stopTimer();
    mTimer->Reset();
    mTimer->setTextType(TimerUI::TextType::MMSS);
    // The timer starts from the stored time and writes what is left back as it changes, so a later
    // start resumes from there. With 300 seconds stored and 120 run off, the next start counts
    // from 180.
    mTimer->ChangeTimerCallback = [](float left) { VLUser::Instance().SaveAutoTouchTime(left); };
    // At the end the buff is read afresh, which switches the button to its inactive look once the
    // user reports none.
    mTimer->setFinishedCallback([this] { RefreshBuff(); });
    mTimer->startTimer(static_cast<float>(VLUser::Instance().AutoTouchBuff().TotalSeconds()));
}

void AutoTouchBuffBtn::SettingImg(bool active) {
    SetActive(mActiveBox, active);
    SetActive(mDeActiveBox, !active);
    // Puts the tween back to its start before it is disabled; otherwise the button would freeze at
    // whatever scale it had reached.
    if (active && tweenScale) tweenScale->Sample(0);
    SetEnabled(tweenScale, !active);
}

void AutoTouchBuffBtn::SettingSkeleton(bool active) {
    if (!mSkeleton) return;
    mSkeleton->SetInitialSkin(active ? "wow" : "help");
    SkeletonEffectManager::Instance().PlayEffectLoop(mSkeleton, "idle");
}

void AutoTouchBuffBtn::Click_ADviewGuestBuff() {
    // While a buff runs a tap does nothing, so no second one is offered on top of it.
    if (CheckBuff()) return;
    LogInfo("Auto touch offered");
    // The time is granted even if the button is gone by then; only the redraw needs it.
    GameUI::Instance()->POP_AUTOTOUCH([self = Ref(this)] {
        VLUser::Instance().SetAutoTouchBuffTime();
        if (self) self->RefreshBuff();
    });
}
