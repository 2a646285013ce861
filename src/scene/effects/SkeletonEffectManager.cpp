/*
 * Gives the common ways of playing an effect one path into SkeletonAnimController, and loads the
 * skeleton data of guests. A null skeleton ends the call early, and the done action is then
 * dropped without being run. With a looping effect no done action is passed on.
 */
#include "scene/effects/SkeletonEffectManager.h"

#include "engine/base/Logging.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/resources/ResourcesManager.h"
#include "player/VLUser.h"
#include "scene/effects/SkeletonAnimController.h"
#include "scene/guests/GuestTable.h"

namespace {

void PlayEffect(Skeleton* skeleton, std::string_view name, Action done, bool loop) {
    // Checked here as well as in PlayAnimation, so that a missing skeleton leaves a line in the
    // log.
    if (!skeleton) return LogInfo("anim is null");
    SkeletonAnimController::Instance().PlayAnimation(skeleton, name.empty() ? "animation" : name, std::move(done),
                                                     loop);
}

}  // namespace

void SkeletonEffectManager::PlayEffectOnce(Skeleton* skeleton, Action done, std::string_view name) {
    PlayEffect(skeleton, name, std::move(done), false);
}

void SkeletonEffectManager::PlayEffectLoop(Skeleton* skeleton, std::string_view name) {
    PlayEffect(skeleton, name, {}, true);
}

void SkeletonEffectManager::ChangeSkinNameWithPlay(Skeleton* skeleton, std::string_view skin, bool loop) {
    if (!skeleton) return;
    // Set before playing, because PlayAnimation initialises the skeleton and the initial skin has
    // to be known by then.
    skeleton->SetInitialSkin(skin);
    PlayEffect(skeleton, {}, {}, loop);
}

void SkeletonEffectManager::PlayEffectEnable(Skeleton* skeleton) {
    if (VLUser::Instance().EffectEnabled()) PlayEffectOnce(skeleton);
}

const SkeletonData* SkeletonEffectManager::GetGuestSkeletonData(const GuestData& guest) {
    // A guest whose Model is "Bear" is loaded from "Guest/Bear/skeleton_SkeletonData".
    return ResourcesManager::LoadAsset<SkeletonData>(AssetBundleType::None,
                                                     "Guest/" + guest.Model + "/skeleton_SkeletonData");
}
