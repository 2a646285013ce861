#pragma once

#include "engine/base/Math.h"

// An extent that starts at the origin.
struct Size2D {
    float width = 0;
    float height = 0;

    bool Comprise(Vec2 point) const { return Rect{{0, 0}, {width, height}}.Contains(point); }
};
