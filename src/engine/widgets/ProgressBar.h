#pragma once

#include "engine/input/Collider.h"

class Sprite;

// Shows a value from 0 to 1 by filling a sprite and by moving a thumb along its node's box.
class ProgressBar : public Component {
public:
    static void Describe(Schema<ProgressBar>& schema);

    float Value() const { return mValue; }
    // Held within 0 and 1; NaN is 0.
    void SetValue(float value);

    void OnCreate() override { SetValue(mValue); }

private:
    Ref<Sprite> mFill;
    Ref<Node> mThumb;
    float mValue = 0;
};

// A bar that the player sets by pressing or dragging.
class Slider final : public ProgressBar, public DragListener {
public:
    static void Describe(Schema<Slider>& schema);

    // Fires for the player's changes only.
    Event<> changed;
    Event<> dropped;

    void OnCreate() override;
    void OnGrab(Vec2 worldPoint) override;
    void OnDrag(Vec2 worldPoint, Vec2) override { OnGrab(worldPoint); }
    void OnDrop() override { dropped(); }
};

// Accepts an absent reference.
void SetValue(ProgressBar* bar, float value);
