#pragma once

// What the game does when the player leaves it and comes back. The engine commits the preferences straight after
// `Pause` and `Quit`.
namespace AppLifecycle {

void Pause();
void Resume();
void Quit();

// Tells the social service that the game is in use, and starts that service if need be.
void ReportActivation();

}  // namespace AppLifecycle
