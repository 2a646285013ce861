#pragma once

#include "engine/base/Time.h"

// The clock that the time scale does not affect, in seconds.
struct RealTime {
    static float time() { return static_cast<float>(Time::RealNow()); }
    static float deltaTime() { return Time::RealDelta(); }
};
