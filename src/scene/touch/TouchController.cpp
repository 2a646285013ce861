/*
 * Fills a gauge from taps or from the auto-touch buff, drains it when neither is at work, and
 * calls guests when it is full. Real and automatic taps meet in `CountTap`, which needs a
 * permission that `FixedUpdate` renews. `ChangeGauge` applies taps, buff and drain alike and hands
 * a full gauge to `Complete`. The mode lives in `mIsOpen`; the tap area, the buttons, the sliding
 * panels and the multi-touch setting are derived from it after each switch.
 */
#include "scene/touch/TouchController.h"

#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "player/VLUser.h"
#include "player/shop/ShopStorageManager.h"
#include "player/shop/ShopTable.h"
#include "scene/GameLayer.h"
#include "scene/camera/ExpandCameraScript.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "scene/guests/GuestManager.h"
#include "scene/touch/TouchEffect.h"
#include "screens/street/MoveButton.h"
#include "screens/street/hud/AutoBuff.h"
#include "screens/street/hud/GameUI.h"
#include "ui/localisation/LangPackUI.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(TouchController, Component);

namespace {

constexpr int kTapEffectOrder = 21;
constexpr float kParticleSeconds = 3.5f;
constexpr float kPressedScale = 0.9f;

// Turns percent per second into a share of the gauge: 20 percent in a frame of 0.05 s gives 0.01.
float ShareOfThisFrame(int percentPerSecond) {
    return Time::Delta() * static_cast<float>(percentPerSecond) * 0.01f;
}

}  // namespace

void TouchController::Describe(Schema<TouchController>& schema) {
    schema.Field("mTouchArea", &TouchController::mTouchArea);
    schema.Field("mTouchEffect", &TouchController::mTouchEffect);
    schema.Field("mGauge", &TouchController::mGauge);
    schema.Field("mGoalValue", &TouchController::mGoalValue);
    schema.Field("mCompleteEffect", &TouchController::mCompleteEffect);
    schema.Field("mSkeleton", &TouchController::mSkeleton);
    schema.Field("mOpenCloseBtn", &TouchController::mOpenCloseBtn);
    schema.Field("mBlackBtn", &TouchController::mBlackBtn);
    schema.Field("mModeLang", &TouchController::mModeLang);
    schema.Field("mButtonAnimations", &TouchController::mButtonAnimations);
    schema.Field("mGaugeBtn", &TouchController::mGaugeBtn);
    schema.Field("mScrollMove", &TouchController::mScrollMove);
    schema.Field("mSliderGameCamera", &TouchController::mSliderGameCamera);
    schema.Field("mAutoBuff", &TouchController::mAutoBuff);
    schema.Field("mStarterPackage", &TouchController::mStarterPackage);
    schema.Handler("ClickOpenCloseBtn", &TouchController::ClickOpenCloseBtn);
    schema.Handler("PressedOpenCloseBtn", &TouchController::PressedOpenCloseBtn);
    schema.Handler("RealeaseOpenCloseBtn", &TouchController::RealeaseOpenCloseBtn);
    schema.Handler("MoveCameraToSlider", &TouchController::MoveCameraToSlider);
}

// Brings the widgets in line with the current mode and gauge without switching either.
void TouchController::InitSetting() {
    DeActiveParticle();
    SetValue(mGauge, mGaugeValue);
    SettingSkeleton(false);
    TouchAreaActive();
    ActiveAnimation(true);
}

void TouchController::OnDestroy() {
    // The multi-touch setting is global and touch mode turns it off, so it must be restored when
    // this goes away in that mode.
    Input::SetMultiTouch(true);
}

void TouchController::FixedUpdate() {
    // The first two steps only add up time and the third grants the first tap. From then on each
    // step renews the permission.
    if (fixedTime < 2 * Time::kFixedStep) {
        fixedTime += Time::kFixedStep;
    } else {
        IsCreateGuestTime = true;
    }
}

void TouchController::Click_TouchArea() {
    CountTap(Camera::Main()->ScreenToWorld(Input::Pointer()));
}

void TouchController::inputClick() {
    CountTap(GameUI::Instance()->mouseposition);
}

void TouchController::CountTap(Vec2 worldPoint) {
    // Reads the permission and uses it up in one go. A second tap before the next fixed step ends
    // here, with no sound, mission progress or gauge.
    if (!std::exchange(IsCreateGuestTime, false)) return;
    SoundController::Instance().Effect_Touchsound();
    VLUser::Instance().SetTimeMissionValue(TimeMissionType::TouchCount, 1);
    // With a `TouchCount` of 20 a tap is worth 0.05 of the gauge.
    if (mGauge) ChangeGauge(Ratio(1, static_cast<float>(ConfigTable::TouchCount())));
    CreateTouchEffect(worldPoint);
}

bool TouchController::IsAutoTouch() const {
    return VLUser::Instance().isAutoTouchBuff();
}

void TouchController::Update() {
    // The clock runs only while the cheat is on, because the second condition is not evaluated
    // otherwise. It restarts from 0, so a long frame still gives one tap: a limit of 0.1 s and a
    // frame of 0.25 s make one, not two.
    if (const GameUI& hud = *GameUI::Instance();
        hud.IsAutoCheatTouch && (_time += Time::Delta()) >= hud.mTouchTimeLimit) {
        _time = 0;
        inputClick();
    }
    if (mIsOpen) MoveSliderToCamera();

    // Sparks destroy themselves and leave null references. These must go before the test below,
    // where a spark still playing holds off the drain; otherwise the list would stay filled and
    // the gauge would not drain after a tap.
    std::erase(mTouchEffects, nullptr);
    if (IsAutoTouch()) {
        const VLUser& user = VLUser::Instance();
        // The buff replaces the drain. Its endless form takes its rate from the user as a share
        // per second, the plain one from the table in percent.
        ChangeGauge(user.IsInfinityAuto() ? user.TotalInfinityValue() * Time::Delta()
                                          : ShareOfThisFrame(ConfigTable::InCreaseAutoTouchGauge()));
        if (mAutoBuff) mAutoBuff->SetGaugeValue(mGaugeValue);
    } else if (mTouchEffects.empty() && mGaugeValue > 0) {
        ChangeGauge(-ShareOfThisFrame(ConfigTable::ReduceTouchGauge()));
    }
}

void TouchController::ChangeGauge(float change) {
    mGaugeValue += change;
    // `Complete` sets the gauge back to 0, so any excess is dropped: 0.98 + 0.05 ends at 0, not
    // 0.03. The bar is written afterwards and shows the new value.
    if (mGaugeValue >= 1) Complete();
    SetValue(mGauge, mGaugeValue);
}

void TouchController::Complete() {
    SoundController::Instance().Effect_ResultSound();
    SettingSkeleton(true);
    DeActiveParticle();
    SetActive(mCompleteEffect, true);
    // Without this a gauge that fills again 2 s later would lose its effect after 1.5 s, when the
    // earlier timer runs out.
    CancelInvoke(&TouchController::DeActiveParticle);
    Invoke(&TouchController::DeActiveParticle, kParticleSeconds);
    GuestManager::Instance()->CreateGuestTouchEvent();
    SetActive(mGoalValue, false);
    mGaugeValue = 0;
}

void TouchController::SettingSkeleton(bool cheer) {
    if (!mSkeleton) return;
    mSkeleton->SetInitialSkin(cheer || VLUser::Instance().isMarketingBuff() ? "wow" : "help");
    auto& effects = SkeletonEffectManager::Instance();
    if (!cheer) return effects.PlayEffectLoop(mSkeleton, "idle");
    // The cheer plays once and then calls this method again with false, which returns to the idle
    // loop and picks the skin anew, as the marketing buff may have changed.
    const auto calmDown = [this] { SettingSkeleton(false); };
    effects.PlayEffectOnce(mSkeleton, calmDown, "action");
}

void TouchController::CreateTouchEffect(Vec2 worldPoint) {
    auto* effect = mTouchArea ? Instantiate<TouchEffect>(mTouchEffect, &mTouchArea->GetNode()) : nullptr;
    // The tap has already counted by now; only its spark is missing.
    if (!effect) return;
    mTouchEffects.emplace_back(effect);
    effect->GetNode().SetWorldPosition(worldPoint);
    effect->Play(kTapEffectOrder);
}

void TouchController::ActiveOpenCloseBtn(bool withSound) {
    LogInfo("Open Or Close");
    if (withSound) SoundController::Instance().EffectMainBTN();
    // The flip comes first, since everything below reads the new mode.
    mIsOpen = !mIsOpen;
    Input::SetMultiTouch(!mIsOpen);
    if (mIsOpen) SetActive(mGoalValue, false);
    TouchAreaActive();
    ActiveAnimation(false);
}

void TouchController::TouchAreaActive() {
    for (TweenScale* tween : mButtonAnimations) mIsOpen ? tween->PlayForward() : tween->PlayReverse();
    if (mModeLang) mModeLang->SetKey(mIsOpen ? "TouchController_Mange" : "TouchController_Touch");
    SetEnabled(mTouchArea, mIsOpen);
    SetSprite(mOpenCloseBtn, mIsOpen ? "btn_change_mint" : "btn_change_yellow");
}

void TouchController::ActiveAnimation(bool isFirst) {
    CheckStarterPackageIcon();
    for (MoveButton* slide : {mGaugeBtn.Get(), mScrollMove.Get()}) {
        if (slide) mIsOpen ? slide->PlayFowardAnimation() : slide->PlayReverseAnimation();
    }
    const auto tellAutoBuff = [this] {
        if (mAutoBuff) mAutoBuff->TouchBtnControllGaugeMove(!mIsOpen);
    };
    // Only at set-up, in manage mode with the buff running, is the message to the buff's gauge put
    // off; a later switch sends it at once.
    if (isFirst && !mIsOpen && IsAutoTouch()) return After(1, tellAutoBuff);
    tellAutoBuff();
}

void TouchController::ShowModeButtonPressed(bool pressed) {
    if (mOpenCloseBtn) mOpenCloseBtn->GetNode().SetScale(pressed ? kPressedScale : 1);
    SetActive(mBlackBtn, pressed);
}

void TouchController::MoveCameraToSlider() {
    GameLayer::Instance()->mCameraController->SliderCameraMove(mSliderGameCamera->Value());
}

// The counterpart of `MoveCameraToSlider`: in touch mode `Update` calls it each frame, so the
// slider also follows when something else moves the camera.
void TouchController::MoveSliderToCamera() {
    SetValue(mSliderGameCamera, GameLayer::Instance()->mCameraController->GetRatioCameraMaxslot());
}

void TouchController::CheckStarterPackageIcon() {
    if (!mStarterPackage) return;
    if (ShopStorageManager::Instance().Valid(ShopTable::GetData(Config::CONST_SHOPDATA_STARTERPACKAGE_ID))) return;
    // Clearing the reference makes later calls return at the first test, without asking the shop
    // again.
    SetActive(std::exchange(mStarterPackage, nullptr), false);
}
