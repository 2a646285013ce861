/*
 * Plays short skeleton effects that clear up when their animation ends. A spark destroys its node,
 * while the double notice only hides its own, so that it can be shown again.
 */
#include "scene/touch/TouchEffect.h"

#include "engine/base/Random.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(TouchEffect, Component);
REGISTER_COMPONENT(DoubleTouchEffects, Component);

namespace {

constexpr float kDoubleSoundDelay = 0.2f;

}  // namespace

void TouchEffect::Describe(Schema<TouchEffect>& schema) {
    schema.Field("mAnimation", &TouchEffect::mAnimation);
}

void TouchEffect::Play(int order) {
    // A random angle keeps sparks from looking alike.
    GetNode().SetRotation(GameRandom().Range(0.0f, 360.0f));
    SetSorting(mAnimation, SortingLayer::Default, order);
    SkeletonEffectManager::Instance().PlayEffectOnce(mAnimation, [this] { DestroyObject(); });
}

void DoubleTouchEffects::Describe(Schema<DoubleTouchEffects>& schema) {
    schema.Field("mSkeleton", &DoubleTouchEffects::mSkeleton);
}

void DoubleTouchEffects::OnEnable() {
    SkeletonEffectManager::Instance().PlayEffectOnce(mSkeleton, [this] { ActiveOff(); });
    // A notice shown again within the 0.2 s keeps the pending call, so the sound is not queued
    // twice.
    if (!IsInvoking(&DoubleTouchEffects::PlaySound)) Invoke(&DoubleTouchEffects::PlaySound, kDoubleSoundDelay);
}

void DoubleTouchEffects::PlaySound() {
    SoundController::Instance().Effect_Double();
}
