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

// Forgets every earlier run in this process, so that the next plays as the first would: the managers are made anew
// and the notes of the run are cleared. For a run that follows another, as the driver's do, once the engine has none.
void StartAnew();

}  // namespace AppLifecycle
