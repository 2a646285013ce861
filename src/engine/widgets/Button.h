#pragma once

#include "engine/input/Collider.h"
#include "engine/layout/Schema.h"

// Makes its node a tap target that shrinks while it is pressed. A disabled button lets taps pass.
class Button final : public Collider, public PointerListener {
public:
    static void Describe(Schema<Button>& schema);

    // For listeners in code; a layout names its handlers in `press`, `release` and `click`.
    Event<> clicked;

    void OnPress() override;
    void OnRelease() override;
    void OnClick() override;
    std::string TargetName() const override;

private:
    Handler mPress;
    Handler mRelease;
    Handler mClick;
    float mPressedScale = 0.94f;
};
