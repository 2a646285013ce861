/*
 * Plays the upgrade animation once with its sound and destroys the node at the end. Without a
 * skeleton it returns before the sound, and the node stays.
 */
#include "scene/effects/UpgradeSkeleton.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(UpgradeSkeleton, Component);

void UpgradeSkeleton::Describe(Schema<UpgradeSkeleton>& schema) {
    schema.Field("mAnimation", &UpgradeSkeleton::mAnimation);
    schema.Handler("DestroyObject", &UpgradeSkeleton::DestroyObject);
}

void UpgradeSkeleton::SkeletonAnimationDo(int order, SortingLayer layer) {
    if (!mAnimation) return;
    SetSorting(mAnimation, layer, order);
    SoundController::Instance().EffectStatUpgrade();
    // The callback holds a bare this, so the component has to live until the animation completes.
    SkeletonEffectManager::Instance().PlayEffectOnce(mAnimation, [this] { DestroyObject(); });
}
