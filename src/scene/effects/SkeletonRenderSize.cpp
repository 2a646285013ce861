/*
 * Measures a model from its skeleton's pose or from a circle, and fits a round trigger to the
 * result. Sizes are stored in world units and turned back into layout units for the collider.
 * SetInfo comes first, as SetScale multiplies what it stored.
 */
#include "scene/effects/SkeletonRenderSize.h"

#include "engine/input/Collider.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"

REGISTER_COMPONENT(SkeletonRenderSize, Component);

namespace {

// The trigger's share of the model's width.
constexpr float kTriggerShare = 0.8f;
constexpr Vec2 kCentreDrop{0, 0.1f};

}  // namespace

void SkeletonRenderSize::SetInfo(Skeleton& skeleton) {
    const Rect bounds = skeleton.GetNode().ToRoot()(skeleton.PoseBounds());
    modelScale = bounds.Size() / kUnitsPerWorldUnit;
    modelOffset = bounds.Centre() / kUnitsPerWorldUnit - skeleton.GetNode().WorldPosition() - kCentreDrop;
    // Once a collider has been fitted, a new measurement changes the stored size alone; the circle
    // follows at the next SetScale.
    if (m_collider) return;
    if (!GetNode().Get<Collider>()) GetNode().Add<Collider>().SetTrigger(true);
    FitCollider();
}

void SkeletonRenderSize::SetInfo(const Collider& circle) {
    // Reverses FitCollider: a radius of 40 gives a width of 100, whose half, 50, times 0.8 is 40
    // again.
    modelScale.x = 2 * circle.Radius() / kUnitsPerWorldUnit / kTriggerShare;
    modelOffset = circle.Offset() / kUnitsPerWorldUnit;
}

void SkeletonRenderSize::SetScale(float scale, bool flip) {
    // Mirrors the offset only when the direction changes, so repeating the same flip does no harm.
    if (flip != m_isflip) modelOffset.x = -modelOffset.x;
    m_isflip = flip;
    // Scales build up: two calls with 2 make the model four times as large.
    modelScale *= scale;
    modelOffset *= scale;
    FitCollider();
}

void SkeletonRenderSize::FitCollider() {
    if (!m_collider) m_collider = GetNode().Get<Collider>();
    if (!m_collider) return;
    m_collider->SetCircle(modelHalfSize() * kTriggerShare * kUnitsPerWorldUnit, modelOffset * kUnitsPerWorldUnit);
}
