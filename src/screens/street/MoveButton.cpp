/*
 * Works out both ends of a button's slide from its layout place and its box, then drives the tween
 * between them. OnCreate measures first, and then either plays the slide or parks the button at
 * its start.
 */
#include "screens/street/MoveButton.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(MoveButton, Component);

void MoveButton::Describe(Schema<MoveButton>& schema) {
    schema.Field("mDirection", &MoveButton::mDirection);
    schema.Field("mTweeposition", &MoveButton::mTweeposition);
    schema.Field("mButtonWidget", &MoveButton::mButtonWidget);
    schema.Field("IsinitActive", &MoveButton::IsinitActive);
}

void MoveButton::OnCreate() {
    SettingPosition();
    if (IsinitActive) {
        StartButtonAnimation();
    } else {
        ResetAnimation();
    }
}

// Must run while the button stands at its layout place. Run after ResetAnimation has moved it,
// this would take the starting place as the resting one.
void MoveButton::SettingPosition() {
    mToPosition = GetNode().Position();
    if (!mButtonWidget || !mTweeposition) return;
    mTweeposition->from = GetFromPosition(mButtonWidget->Size().x, mButtonWidget->Size().y);
    mTweeposition->to = mToPosition;
}

// With a resting place of (100, 20) and a width of 80, LeftToRight starts at (20, 20) and
// RightToLeft at (180, 20). The vertical directions shift y by the height in the same way.
Vec2 MoveButton::GetFromPosition(float width, float height) const {
    const bool sideways = mDirection == ButtonDirection::LeftToRight || mDirection == ButtonDirection::RightToLeft;
    const bool fromLowSide = mDirection == ButtonDirection::LeftToRight || mDirection == ButtonDirection::BottomToTop;
    const Vec2 slide = sideways ? Vec2(std::abs(width), 0) : Vec2(0, std::abs(height));
    if (!(slide.x + slide.y > 0)) return Vec2{0};
    return fromLowSide ? mToPosition - slide : mToPosition + slide;
}

void MoveButton::StartButtonAnimation() {
    if (!mTweeposition) return;
    mTweeposition->finished.Clear();
    mTweeposition->Restart();
}

void MoveButton::ResetAnimation() {
    if (!mTweeposition) return;
    // Disabled first, so that the tween no longer runs on from the start that is sampled next.
    mTweeposition->SetEnabled(false);
    mTweeposition->Sample(0);
}

void MoveButton::PlayFowardAnimation() {
    if (mTweeposition) mTweeposition->PlayForward();
}

void MoveButton::PlayReverseAnimation() {
    if (mTweeposition) mTweeposition->PlayReverse();
}

void MoveButton::TutorialAppear() {
    if (mTweeposition) GetNode().SetPosition(mTweeposition->to);
}

void MoveButton::TutorialDisAppear() {
    if (mTweeposition) GetNode().SetPosition(mTweeposition->from);
}
