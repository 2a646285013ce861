/*
 * Each time the component is enabled, its listed nodes are hidden, and after a fixed step and the
 * delay they appear together with the restarted position tween.
 */
#include "ui/popups/PopTweenAnim.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(PopTweenAnim, Component);

void PopTweenAnim::Describe(Schema<PopTweenAnim>& schema) {
    schema.Field("DelayTime", &PopTweenAnim::DelayTime);
    schema.Field("SkeletonActiveObj", &PopTweenAnim::SkeletonActiveObj);
}

void PopTweenAnim::OnCreate() {
    mTweenPostion = GetNode().Get<TweenPosition>();
    // Kept off from creation, so that the slide waits for SlideIn to restart it.
    SetEnabled(mTweenPostion, false);
}

void PopTweenAnim::OnEvent(bool shown) {
    for (Node* node : SkeletonActiveObj) SetActive(node, shown);
}

Routine PopTweenAnim::SlideIn() {
    OnEvent(false);
    co_await FixedStep{};
    co_await Seconds{DelayTime};
    OnEvent(true);
    GetNode().SetAlpha(1);
    if (mTweenPostion) mTweenPostion->Restart();
}
