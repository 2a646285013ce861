#pragma once

#include "ui/popups/PopupUI.h"

class Skeleton;
class TweenAlpha;

// What the screens before and after a rebirth share: the scene behind them, the fade and the player's standing.
class ReBirthScreen : public PopupUI {
public:
    static void Describe(Schema<ReBirthScreen>& schema);

protected:
    // Also sorts the scene. `guestsTitle` and `guests` tell of the guests that come by themselves.
    void ShowStanding(Label* priceBonus, Label* guestsTitle, Label* guests);
    // Runs `then` at the fade's end, or at once without a fade.
    void Fade(Action then);

    Ref<TweenAlpha> mAnimation;

private:
    Ref<Sprite> mbgsprite;
    Ref<Skeleton> mSkeleton;
    Ref<Label> mRebirthCount;
};

// Shows what a rebirth would give, and sells it.
class ReBirthPopup final : public ReBirthScreen {
public:
    static void Describe(Schema<ReBirthPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_Rebirth();

private:
    void ButtonSetting();
    void AnimationFadeIn();

    Ref<Label> mGainGoldAdd;
    Ref<Label> mGainGoldCurrent;
    Ref<Label> mPropertyPoint;
    Ref<Label> mAutoguestLabel;
    Ref<Label> mNextAutoGuestLabel;
    Ref<Label> mDiavalue;
    Ref<Label> mlangDia;
    Ref<Sprite> mButton;
    Ref<Sprite> mDia;
    bool mAccepted = false;
};

// Greets the player on the first street after a rebirth.
class ReBirthSuccessPopup final : public ReBirthScreen {
public:
    static void Describe(Schema<ReBirthSuccessPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    void AnimationFadeOut();

    Ref<Label> mGoldGain;
    Ref<Label> mAutoGuest;
    Ref<Label> mAutoGuestValue;
    Ref<Node> mParticle;
};
