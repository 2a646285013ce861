/*
 * Holds small node effects that need little code of their own. RotateY fakes a turn in depth by
 * scaling the width with the cosine of a growing angle.
 */
#include "scene/effects/SmallEffects.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/base/Time.h"
#include "engine/layout/Schema.h"

REGISTER_COMPONENT(RotateY, Component);
REGISTER_COMPONENT(ParticleEffect, Component);
REGISTER_COMPONENT(SkeletonRenderController, Component);

void RotateY::Update() {
    mDegrees = std::fmod(mDegrees + Time::Delta(), 360.0f);
    // At 60 degrees the width is half; past 90 the cosine is negative, which mirrors the node.
    GetNode().SetScale({mFullWidth * std::cos(glm::radians(mDegrees)), GetNode().Scale().y});
}

void ParticleEffect::Describe(Schema<ParticleEffect>& schema) {
    schema.Handler("DeActiveObj", &ParticleEffect::DeActiveObj);
}
