#pragma once

#include "engine/base/Event.h"

// Shows the common rewarded ad. One that is watched to its end counts for the missions and then runs the action, by
// which time the screen that asked may be gone.
void ShowCountedAd(Action onReward);
