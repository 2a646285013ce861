#pragma once

// What the game does when the player leaves it and comes back. The engine commits the preferences straight after
// `Pause` and `Quit`.
namespace AppLifecycle {

void Pause();
void Resume();
void Quit();
// Stores the moment of leaving the street, and what is stored only then.
void StorePlay();

// Tells the social service that the game is in use, and starts that service if need be.
void ReportActivation();

}  // namespace AppLifecycle
