#pragma once

#include "engine/scene/Node.h"

// Turns its node about the upright axis, a degree a second. Seen from the front, that narrows and mirrors it.
class RotateY final : public Component {
public:
    void OnCreate() override { mFullWidth = GetNode().Scale().x; }
    void Update() override;

private:
    float mFullWidth = 1;
    float mDegrees = 0;
};

// Lets a layout's event hide a particle effect.
class ParticleEffect final : public Component {
public:
    static void Describe(Schema<ParticleEffect>& schema);

    void DeActiveObj() { GetNode().SetActive(false); }
    // The particles end by themselves.
    void SetOffTime(float /*seconds*/) {}
};

// Marks a node that draws a skeleton.
class SkeletonRenderController final : public Component {};

// How a clip of a timeline mirrors its skeleton.
struct SkeletonFlipBehaviour {
    bool flipX = false;
    bool flipY = false;
};
