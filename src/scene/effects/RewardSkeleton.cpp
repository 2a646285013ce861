/*
 * Plays a reward animation once in the chosen skin, with its sound, then runs the caller's action
 * and destroys the node. Without a skeleton it returns at once: no sound, no action and no
 * removal.
 */
#include "scene/effects/RewardSkeleton.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(RewardSkeleton, Component);

void RewardSkeleton::Describe(Schema<RewardSkeleton>& schema) {
    schema.Field("mAnimation", &RewardSkeleton::mAnimation);
    schema.Handler("DestroyObject", &RewardSkeleton::DestroyObject);
}

void RewardSkeleton::SkeletonAnimationDo(RewardSkeletonSkinName skin, int order, SortingLayer layer, Action action) {
    if (!mAnimation) return;
    SetSorting(mAnimation, layer, order);
    SoundController::Instance().EffectReward();
    // Playing initialises the skeleton again, so the skin has to be set first.
    mAnimation->SetInitialSkin(NameOf(skin));
    SkeletonEffectManager::Instance().PlayEffectOnce(mAnimation, [this, action = std::move(action)] {
        Run(action);
        DestroyObject();
    });
}
