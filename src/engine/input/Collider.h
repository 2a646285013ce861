#pragma once

#include "engine/scene/Node.h"

class Camera;

// An area that casts find and that takes the taps on it, keeping them from all that is drawn behind it. It covers
// its node's box unless it has a shape of its own.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    // The running colliders.
    static const std::vector<Collider*>& All();
    // Those of a layer that hold the point, front first. The cameras look straight at a flat scene, so a ray from one
    // finds what a cast at its world point finds.
    static std::vector<Collider*> CastPoint(Vec2 worldPoint, Layer layer);
    // The one that a tap on this screen point reaches, or null.
    static Collider* AtScreenPoint(Vec2 point);

    // Around the offset, in the node's coordinates.
    void SetBox(Vec2 size, Vec2 offset);
    void SetCircle(float radius, Vec2 offset);
    float Radius() const { return mRadius; }
    Vec2 Offset() const { return mOffset; }
    Rect Area() const;
    // A trigger is found by casts but lets taps pass.
    void SetTrigger(bool trigger) { mTrigger = trigger; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Holds(Vec2 rootPoint) const;

    std::optional<Vec2> mSize;
    Vec2 mOffset{0};
    float mRadius = 0;
    float mMargin = 0;
    bool mTrigger = false;
};

// Implemented by a component that wants to hear of the taps on its node's collider.
class PointerListener {
public:
    virtual void OnPress() {}
    // Always follows a press, even if the node has been hidden meanwhile.
    virtual void OnRelease() {}
    // Follows the release of a finger that did not drag.
    virtual void OnClick() {}
    // What the driver lists the node under; empty if it is no target.
    virtual std::string TargetName() const { return {}; }

protected:
    ~PointerListener() = default;
};

// Implemented by a component that follows drags which begin on its node or below it. The nearest one gets them.
class DragListener {
public:
    // At the press, before the finger has moved.
    virtual void OnGrab(Vec2 /*worldPoint*/) {}
    virtual void OnDrag(Vec2 worldPoint, Vec2 worldDelta) = 0;
    virtual void OnDrop() {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragListener() = default;
};
