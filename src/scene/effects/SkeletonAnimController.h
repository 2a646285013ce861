#pragma once

#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "foundation/ZK_Singleton.h"

class Skeleton;

// The names are those of the animations.
enum class ConstructionSkeletonType { start, idle, end, none };
ENUM_NAMES(ConstructionSkeletonType, "start", "idle", "end", "none");

// Plays the animations of building and remodelling. Without a skeleton no action runs.
class SkeletonAnimController : public ZK_Singleton<SkeletonAnimController> {
public:
    // The action runs at once.
    void PlayConstruction(Skeleton* skeleton, ConstructionSkeletonType type, Action action = {});
    // The action runs when `end` has played.
    void PlayUpgrade(Skeleton* skeleton, ConstructionSkeletonType type, Action action = {});
    // Shows the skeleton and starts it afresh. The action runs at every completion.
    void PlayAnimation(Skeleton* skeleton, std::string_view name, Action action, bool loop);
};
