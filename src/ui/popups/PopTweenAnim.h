#pragma once

#include "engine/scene/Node.h"

class TweenPosition;

// Slides a sprite in a moment after its popup, keeping some skeletons hidden until then.
class PopTweenAnim final : public Component {
public:
    static void Describe(Schema<PopTweenAnim>& schema);

    // Shows or hides the skeletons.
    void OnEvent(bool shown);

    void OnCreate() override;
    void OnEnable() override { StartRoutine(SlideIn()); }

private:
    Routine SlideIn();

    Ref<TweenPosition> mTweenPostion;
    float DelayTime = 0.2f;
    std::vector<Ref<Node>> SkeletonActiveObj;
};
