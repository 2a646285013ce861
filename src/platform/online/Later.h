#pragma once

#include "engine/base/Event.h"

// Runs an action early in the next frame, which is when the local services give their answers.
void RunNextFrame(Action action);
