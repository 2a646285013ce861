#pragma once

#include "engine/render/Drawable.h"

class Skeleton;

// The names are those of the skins.
enum class RewardSkeletonSkinName { dia, gift, gold };
ENUM_NAMES(RewardSkeletonSkinName, "dia", "gift", "gold");

// A burst of gold, diamonds or gifts that removes itself.
class RewardSkeleton final : public Component {
public:
    static void Describe(Schema<RewardSkeleton>& schema);

    // The action runs at the end, while the effect is still there.
    void SkeletonAnimationDo(RewardSkeletonSkinName skin, int order, SortingLayer layer, Action action = {});
    void DestroyObject() { GetNode().Destroy(); }

private:
    Ref<Skeleton> mAnimation;
};
