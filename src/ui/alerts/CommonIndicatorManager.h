#pragma once

// The two screens that lie above every popup and block all taps: the busy indicator and the sleep screen.
namespace CommonIndicatorManager {

// The indicator stays until every `Show` has had its `Hide`. The count outlives the scene.
void Show();
void Hide(int decrement = 1);
// Takes the indicator off the screen, and leaves the count as it is.
void HideCompulsion();
bool IsShowIndicator();

// The sleep screen closes itself.
void ShowSleep();
bool IsShowSleep();

}  // namespace CommonIndicatorManager
