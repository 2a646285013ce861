/*
 * Plays a window's opening and closing with one routine on real time, Play, which runs the same
 * curve forwards or backwards. The two free functions start it for windows that have the
 * component. After a closing, Play itself destroys or hides the node, so a caller told true must
 * leave that to it.
 */
#include "ui/popups/WindowTransition.h"

#include "engine/base/Easing.h"
#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/scene/Engine.h"

REGISTER_COMPONENT(WindowTransition, Component);

void WindowTransition::Describe(Schema<WindowTransition>& schema) {
    schema.Field("content", &WindowTransition::mContent);
    schema.Field("backLayer", &WindowTransition::mBackLayer);
    schema.Field("startPosition", &WindowTransition::mStartPosition);
    schema.Field("duration", &WindowTransition::mDuration);
    schema.Field("destroyOnClose", &WindowTransition::mDestroyOnClose);
}

void WindowTransition::OnWindowAdded() {
    // Must be read before Play starts, which moves the content to the start position.
    if (mContent) mRestPosition = mContent->Position();
    StartRoutine(Play(true));
}

void WindowTransition::OnWindowRemove() {
    StopAllRoutines();
    StartRoutine(Play(false));
}

Routine WindowTransition::Play(bool opening) {
    for (float elapsed = 0;; elapsed += Time::RealDelta()) {
        // Capped at exactly 1, which the test below relies on: 0.3 seconds of 0.25 give 1. A
        // duration of zero also gives 1 at once, without a division.
        const float t = elapsed < mDuration ? elapsed / mDuration : 1;
        const float shown = Eased(Ease::Out, opening ? t : 1 - t);
        if (mContent) mContent->SetPosition(Lerp(mStartPosition, mRestPosition, shown));
        if (mBackLayer) mBackLayer->SetAlpha(shown);
        if (t == 1) break;
        co_await NextFrame{};
    }
    if (opening || Engine::IsQuitting()) co_return;
    if (mDestroyOnClose) {
        GetNode().Destroy();
    } else {
        GetNode().SetActive(false);
    }
}

bool ExtentionMethods::OnWindowLoad(Node& window) {
    auto* transition = window.Get<WindowTransition>();
    if (transition) transition->OnWindowAdded();
    return transition != nullptr;
}

bool ExtentionMethods::OnWindowRemove(Node& window) {
    auto* transition = window.Get<WindowTransition>();
    if (transition) transition->OnWindowRemove();
    return transition != nullptr;
}
