#pragma once

#include "engine/base/Event.h"

// The frame and the application's life cycle. The platform's loop, or the driver, calls all but `RequestQuit`.
namespace Engine {

// One whole frame without drawing, after which the preferences are committed if that is due.
void Step(float realSeconds);
// Draws the scene as it stands.
void Draw();

// Tells the components, and on pausing commits the preferences. No frame is stepped while paused.
void SetPaused(bool paused);
bool IsPaused();
// Tells the components, commits the preferences and destroys every node.
void Quit();
bool IsQuitting();
// Asks the loop to quit after this frame.
void RequestQuit();
// Returns to the state in which the process began, for a run that follows another: every node that is left is
// destroyed as by a change of scene, and the waiting calls, routines, input and scene, the clocks and the time scale,
// the pause and the quitting are forgotten.
void Reset();

// Fires early in every frame, for services that poll outside work.
Event<>& FrameStarted();

}  // namespace Engine
