#pragma once

#include "engine/base/EnumNames.h"

enum class Ease { Linear, In, Out, InOut, CubicInOut, Back, Bounce };
ENUM_NAMES(Ease, "Linear", "In", "Out", "InOut", "CubicInOut", "Back", "Bounce");

// Takes 0 to 0 and 1 to 1. `Back` overshoots the end and `Bounce` rebounds from it.
float Eased(Ease ease, float t);
