#pragma once

#include <vector>

#include "engine/scene/Node.h"

class AutoBuff;
class Collider;
class LangPackUI;
class Layout;
class MoveButton;
class ProgressBar;
class Skeleton;
class Slider;
class Sprite;
class TouchEffect;
class TweenScale;

// The gauge that taps on the street fill and that, when full, calls a wave of guests. It also switches the street
// between touch mode, where taps count, and manage mode, where they reach the buildings.
class TouchController final : public Component {
public:
    static void Describe(Schema<TouchController>& schema);

    void InitSetting();
    // At most one tap counts in each fixed step.
    void Click_TouchArea();
    // The developer panel's automatic tap.
    void inputClick();

    // Switches to the other mode.
    void ActiveOpenCloseBtn(bool withSound);
    void ClickOpenCloseBtn() { ActiveOpenCloseBtn(true); }
    void PressedOpenCloseBtn() { ShowModeButtonPressed(true); }
    void RealeaseOpenCloseBtn() { ShowModeButtonPressed(false); }
    // Hides the icon for good once the package can no longer be bought.
    void CheckStarterPackageIcon();

    // In touch mode.
    bool IsOpen() const { return mIsOpen; }
    bool GetOpenMode() const { return mIsOpen; }
    bool IsAutoTouch() const;
    float GaugeValue() const { return mGaugeValue; }
    int GetGuestGoal() const { return 1; }

    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    Ref<Sprite> mOpenCloseBtn;
    Ref<ProgressBar> mGauge;

private:
    void CountTap(Vec2 worldPoint);
    void ChangeGauge(float change);
    void Complete();
    void DeActiveParticle() { SetActive(mCompleteEffect, false); }
    void SettingSkeleton(bool cheer);
    void CreateTouchEffect(Vec2 worldPoint);
    void TouchAreaActive();
    void ActiveAnimation(bool isFirst);
    void ShowModeButtonPressed(bool pressed);
    void MoveCameraToSlider();
    void MoveSliderToCamera();

    float mGaugeValue = 0;
    bool IsCreateGuestTime = false;
    float fixedTime = 0;
    bool mIsOpen = false;
    float _time = 0;

    Ref<Collider> mTouchArea;
    const Layout* mTouchEffect = nullptr;
    std::vector<Ref<TouchEffect>> mTouchEffects;
    Ref<Node> mGoalValue;
    Ref<Node> mCompleteEffect;
    Ref<Skeleton> mSkeleton;
    Ref<Node> mBlackBtn;
    Ref<LangPackUI> mModeLang;
    std::vector<Ref<TweenScale>> mButtonAnimations;
    Ref<MoveButton> mGaugeBtn;
    Ref<MoveButton> mScrollMove;
    Ref<Slider> mSliderGameCamera;
    Ref<AutoBuff> mAutoBuff;
    Ref<Node> mStarterPackage;
};
