#pragma once

#include "foundation/BVBehaviour.h"

class Award;
class Label;

// One award on the office wall. Its place among its siblings says which.
class AwardCell final : public BVBehaviour {
public:
    static void Describe(Schema<AwardCell>& schema);

    void Refresh();
    // Opens a completed award, and tells how to earn any other.
    void OnClick();

    void Start() override;

private:
    // The badge marks a claimed award, and the cover one that is still to be earned.
    Ref<Node> mBadge;
    Ref<Node> mBlack;
    Ref<Label> mName;
    Award* award = nullptr;
};
