#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

// For tests that run the engine without a platform.

inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step(1.0f / 60);
}

inline void RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * 60));
}

// The window pixel of a point of the design screen.
inline Vec2 WindowPoint(Vec2 point) {
    return {320 + point.x, 568 - point.y};
}

inline void TapAt(Vec2 point) {
    Input::PressFinger(0, WindowPoint(point));
    Input::ReleaseFinger(0);
    RunFrames(2);
}
