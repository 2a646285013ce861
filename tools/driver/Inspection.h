#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

// What a player could read and tap right now. Places are window pixels from the top left.

struct SeenLabel {
    std::string path;
    // Without colour tags.
    std::string text;
    Rect rect;
};

struct SeenTarget {
    std::string path;
    std::string handler;
    Rect rect;
    // The uncovered point nearest to its middle.
    Vec2 point;
};

// From back to front.
std::vector<SeenLabel> VisibleLabels();
// In the order of the tree.
std::vector<SeenTarget> ReachableTargets();
