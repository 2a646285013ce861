#pragma once

#include "engine/input/Collider.h"
#include "engine/render/Drawable.h"

enum class Movement { Horizontal, Vertical };
ENUM_NAMES(Movement, "Horizontal", "Vertical");

// A clipping panel whose children move with drags and the wheel, glide on, and spring back within its box. While it
// is disabled it still clips, but stands still.
class ScrollView final : public Panel, public DragListener {
public:
    static void Describe(Schema<ScrollView>& schema);

    ScrollView() { mClips = true; }

    Movement GetMovement() const { return mMovement; }
    // How far the content has moved from its laid-out place: upwards, or to the left.
    float Scroll() const { return mScroll; }
    // Jumps there, without regard to the ends, and stops all motion.
    void SetScroll(float scroll);
    // Eases there; a greater strength is quicker.
    void SpringTo(float scroll, float strength);
    // Jumps to the start of the content.
    void ResetPosition();
    // Jumps back between the ends, after the content has changed.
    void RestrictWithinBounds();
    // From 0 at the start to 1 at the end.
    void SetProgress(float progress);

    void OnCreate() override;
    void LateUpdate() override;
    void OnGrab(Vec2 worldPoint) override;
    void OnDrag(Vec2 worldPoint, Vec2 worldDelta) override;
    void OnDrop() override;
    void OnWheel(float notches) override;

private:
    struct Range {
        float start;
        float end;

        float Clamp(float scroll) const { return std::clamp(scroll, start, end); }
    };
    struct Spring {
        float target;
        float strength;
    };

    // The scroll that moves the content by this vector.
    float Along(Vec2 vector) const { return mMovement == Movement::Vertical ? vector.y : -vector.x; }
    Range Ends() const;
    void MoveTo(float scroll);
    void Glide(float seconds);

    Movement mMovement = Movement::Vertical;
    float mPadding = 8;
    float mScroll = 0;
    float mSpeed = 0;
    float mDraggedThisFrame = 0;
    bool mHeld = false;
    std::optional<Spring> mSpring;
};
