/*
 * Moves both clocks on by one frame, capping and scaling only the game step: a hitch of 2 seconds
 * at scale 0.5 adds a sixth of a second.
 */
#include "engine/base/Time.h"

#include "engine/base/Math.h"

void Time::Advance(float realSeconds) {
    constexpr float kSmoothing = 0.2f;
    sRealDelta = realSeconds;
    sDelta = std::min(realSeconds, kLongestStep) * sScale;
    // The first frame has no average to blend with, so it takes its step whole. The frame count
    // must therefore rise only afterwards.
    sSmoothDelta = sFrame == 0 ? sDelta : Lerp(sSmoothDelta, sDelta, kSmoothing);
    sReal += sRealDelta;
    sGame += sDelta;
    ++sFrame;
}
