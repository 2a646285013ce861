#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

// The window's surface, and how many layout units it shows.
namespace Screen {

inline constexpr Vec2 kDesignSize{640, 1136};

// In pixels.
Vec2 Size();
// In layout units, at camera size 1: the least view of the window's shape that holds the required size.
Vec2 ViewSize();
void SetRequiredSize(Vec2 size);
// Fires when `Size` or `ViewSize` has changed.
Event<>& Resized();

// For the engine's frame.
void Refresh();

}  // namespace Screen
