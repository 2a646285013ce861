#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

// What a player could read and tap right now. Rectangles and points are window pixels from the top left.
namespace Inspect {

struct LabelInfo {
    std::string path;
    std::string text;
    Rect rect;
};

struct TargetInfo {
    std::string path;
    std::string handler;
    Rect rect;
    // A point at which a tap reaches it.
    Vec2 point;
};

// The labels in view that hold a text, from back to front. Asking sets their texts, which reports their problems.
std::vector<LabelInfo> Labels();
// The targets that are neither covered, clipped away nor off screen.
std::vector<TargetInfo> Targets();

}  // namespace Inspect
