#pragma once

#include "engine/scene/Node.h"

class Collider;
class Skeleton;

// Keeps the size of a model, in world units, and a round trigger to match, for hit tests.
class SkeletonRenderSize final : public Component {
public:
    void SetInfo(Skeleton& skeleton);
    void SetInfo(const Collider& circle);
    void SetScale(float scale, bool flip);

    float centerXPos() const { return GetNode().WorldPosition().x + modelOffset.x; }
    float leftXPos() const { return centerXPos() - modelHalfSize(); }
    float rightXPos() const { return centerXPos() + modelHalfSize(); }
    float modelHalfSize() const { return modelScale.x / 2; }

    Vec2 modelScale{0};
    Vec2 modelOffset{0};
    bool m_isflip = false;

private:
    void FitCollider();

    Ref<Collider> m_collider;
};
