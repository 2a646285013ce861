#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "foundation/ZK_Singleton.h"

class Skeleton;
class SkeletonData;
struct GuestData;

// Shows a skeleton and plays an effect on it from the start. An empty name is the animation "animation".
class SkeletonEffectManager : public ZK_Singleton<SkeletonEffectManager> {
public:
    void PlayEffectOnce(Skeleton* skeleton, Action done = {}, std::string_view name = {});
    void PlayEffectLoop(Skeleton* skeleton, std::string_view name = {});
    void ChangeSkinNameWithPlay(Skeleton* skeleton, std::string_view skin, bool loop);
    // Plays once, unless the player has switched the effects off.
    void PlayEffectEnable(Skeleton* skeleton);

    // Null when the row names no model.
    const SkeletonData* GetGuestSkeletonData(const GuestData& guest);
};
