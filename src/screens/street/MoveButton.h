#pragma once

#include "engine/scene/Node.h"

class TweenPosition;

enum class ButtonDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENUM_NAMES(ButtonDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom");

// A HUD button that slides in from an edge of the screen, by its own size, to where the layout put it.
class MoveButton : public Component {
public:
    static void Describe(Schema<MoveButton>& schema);

    // Takes the present place as the one on screen.
    void SettingPosition();
    Vec2 GetFromPosition(float width, float height) const;

    // Slides in from the very start, and drops the slide's listeners.
    virtual void StartButtonAnimation();
    // Leaves at once.
    virtual void ResetAnimation();
    // These two slide on from where it stands.
    void PlayFowardAnimation();
    void PlayReverseAnimation();
    // These two only move it, so the slide keeps its place.
    void TutorialAppear();
    void TutorialDisAppear();

    void OnCreate() override;

protected:
    Ref<TweenPosition> mTweeposition;

private:
    ButtonDirection mDirection = ButtonDirection::LeftToRight;
    // Its box gives the length of the slide.
    Ref<Node> mButtonWidget;
    bool IsinitActive = false;
    Vec2 mToPosition{0};
};
