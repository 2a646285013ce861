/*
 * Passes pointer events to the layout's handlers and to listeners in code, and squashes the node
 * between press and release.
 */
#include "engine/widgets/Button.h"

REGISTER_COMPONENT(Button, Collider);

void Button::Describe(Schema<Button>& schema) {
    schema.Field("press", &Button::mPress);
    schema.Field("release", &Button::mRelease);
    schema.Field("click", &Button::mClick);
    schema.Field("pressedScale", &Button::mPressedScale);
}

void Button::OnPress() {
    GetNode().SetSquash(mPressedScale);
    mPress();
}

void Button::OnRelease() {
    GetNode().SetSquash(1);
    mRelease();
}

void Button::OnClick() {
    mClick();
    clicked();
}

std::string Button::TargetName() const {
    // The click handler's name goes before the press handler's; a release handler does not count.
    if (mClick || mPress) return mClick ? mClick.name : mPress.name;
    return clicked.IsEmpty() ? "" : "clicked";
}
