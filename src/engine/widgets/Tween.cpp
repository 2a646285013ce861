/*
 * Steps a value between two ends, once per Animate call. Play sets the direction and enables the
 * component, Animate moves the progress once the delay is over, and Sample clamps it, eases it and
 * hands it to the subclass's Apply. Progress and direction outlive a stop, so a later play goes on
 * from there.
 */
#include "engine/widgets/Tween.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/render/Drawable.h"

REGISTER_COMPONENT(Tween, Component);
REGISTER_COMPONENT(TweenPosition, Tween);
REGISTER_COMPONENT(TweenScale, Tween);
REGISTER_COMPONENT(TweenRotation, Tween);
REGISTER_COMPONENT(TweenAlpha, Tween);
REGISTER_COMPONENT(TweenColor, Tween);
REGISTER_COMPONENT(TweenValue, Tween);

void Tween::Describe(Schema<Tween>& schema) {
    schema.Field("duration", &Tween::duration);
    schema.Field("delay", &Tween::delay);
    schema.Field("progress", &Tween::mProgress);
    schema.Field("style", &Tween::style);
    schema.Field("ease", &Tween::ease);
    schema.Field("realTime", &Tween::realTime);
    schema.Field("finished", &Tween::finished);
    schema.Handler("PlayForward", &Tween::PlayForward);
    schema.Handler("PlayReverse", &Tween::PlayReverse);
    schema.Handler("Restart", &Tween::Restart);
}

void Tween::Play(bool forward) {
    mForward = forward;
    // Turning a running tween round does not start its delay again.
    if (!IsEnabled()) mWaited = 0;
    SetEnabled(true);
    Sample(mProgress);
}

void Tween::ResetToBeginning() {
    mWaited = 0;
    Sample(mForward ? 0 : 1);
}

void Tween::Restart() {
    // The direction must be set first, as ResetToBeginning picks its end by it.
    PlayForward();
    ResetToBeginning();
}

void Tween::Sample(float progress) {
    mProgress = Clamp01(progress);
    Apply(Eased(ease, mProgress));
}

void Tween::Animate() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (mWaited < delay) {
        mWaited += seconds;
        return Sample(mProgress);
    }
    // A duration of 0 or less crosses the whole way in one step.
    const float step = duration > 0 ? std::min(seconds / duration, 1.0f) : 1;
    const float progress = mProgress + (mForward ? step : -step);
    if (mForward ? progress < 1 : progress > 0) return Sample(progress);

    switch (style) {
        // The overshoot is kept: 1.25 goes on at 0.25, and -0.25 at 0.75.
        case TweenStyle::Loop: return Sample(progress - std::floor(progress));
        // The overshoot is reflected: 1.25 becomes 0.75 in reverse, and -0.25 becomes 0.25
        // forward.
        case TweenStyle::PingPong: mForward = !mForward; return Sample(mForward ? -progress : 2 - progress);
        case TweenStyle::Once:
            Sample(progress);
            // Disabled before the event fires, so that a handler can play it again.
            SetEnabled(false);
            return finished();
    }
}

void TweenColor::Set(Color value) {
    SetColor(GetNode().GetDrawable(), value);
}
