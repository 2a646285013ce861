#pragma once

#include "ui/popups/PopupUI.h"

class Skeleton;
class Slider;

// Covers the game after a while without a touch, until its slider is drawn to the end.
class SleepModePopup final : public PopupUI {
public:
    static void Describe(Schema<SleepModePopup>& schema);

    void Start() override;
    void ChangeSlider();
    void WakeUp();

private:
    Ref<Slider> mslider;
    Ref<Skeleton> mSkeletonObj;
};
