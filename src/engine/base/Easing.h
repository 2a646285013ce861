#pragma once

#include "engine/base/EnumNames.h"

enum class Ease { Linear, In, Out, InOut, CubicInOut, Back, Bounce, Spring, Hold };
ENUM_NAMES(Ease, "Linear", "In", "Out", "InOut", "CubicInOut", "Back", "Bounce", "Spring", "Hold");

// Takes 0 to 0 and 1 to 1. `Back` overshoots the end, `Bounce` rebounds from it, `Spring` swings about it and
// `Hold` jumps to it at the last moment.
float Eased(Ease ease, float t);
