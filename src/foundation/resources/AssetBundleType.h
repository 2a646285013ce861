#pragma once

#include "engine/base/EnumNames.h"

// A kind of resource, named like the bundle that may hold it. `None` is never looked for in a bundle.
enum class AssetBundleType {
    None,
    Sound,
    Particle,
    Prefab,
    Prefab_Unit,
    Texture,
    Texture_Thumbnail,
    Texture_Skill,
    Texture_Stage,
    OutOfIndex
};
ENUM_NAMES(AssetBundleType, "None", "Sound", "Particle", "Prefab", "Prefab_Unit", "Texture", "Texture_Thumbnail",
           "Texture_Skill", "Texture_Stage", "OutOfIndex");

// Whether cleaning or unloading `group` covers `kind`.
constexpr bool IsInUnloadGroup(AssetBundleType kind, AssetBundleType group) {
    using enum AssetBundleType;
    const AssetBundleType last = group == None || group == Texture ? Texture_Stage
                                 : group == Prefab                 ? Prefab_Unit
                                                                   : group;
    return kind >= group && kind <= last;
}
