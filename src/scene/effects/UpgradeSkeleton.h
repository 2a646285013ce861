#pragma once

#include "engine/render/Drawable.h"

class Skeleton;

// The flourish of an upgrade, which removes itself.
class UpgradeSkeleton final : public Component {
public:
    static void Describe(Schema<UpgradeSkeleton>& schema);

    void SkeletonAnimationDo(int order, SortingLayer layer);
    void DestroyObject() { GetNode().Destroy(); }

private:
    Ref<Skeleton> mAnimation;
};
