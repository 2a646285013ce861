#pragma once

class Application;

// Feeds the desktop's events to the engine and shows its frames, until the window is closed, the process is told to
// end or the game asks to quit. While the window is minimised the game is paused and the loop sleeps.
void RunEventLoop(Application& application);
