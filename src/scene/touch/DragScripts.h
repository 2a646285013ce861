#pragma once

#include "foundation/BVBehaviour.h"

// Offers a routine that carries its node with the pointer until that is lifted.
class zkDragScript final : public BVBehaviour {
public:
    Routine OnDrag();
};

enum class CommonStatus { Cache, Play };

// Keeps its node under the held pointer between `Play` and `End`.
class zkDragScriptUpdate final : public BVBehaviour {
public:
    static void Describe(Schema<zkDragScriptUpdate>& schema);

    void Play();
    void End() { mStatus = CommonStatus::Cache; }

    void Update() override;

private:
    CommonStatus mStatus = CommonStatus::Cache;
};
