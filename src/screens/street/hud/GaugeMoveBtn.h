#pragma once

#include "screens/street/MoveButton.h"

// A gauge of the HUD that slides in and out with the mode.
class GaugeMoveBtn final : public MoveButton {};
