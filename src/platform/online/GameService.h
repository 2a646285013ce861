#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

// Sign-in and leaderboards. The player is a profile in the data folder, and the boards lie in the cloud folder, so
// whoever shares that folder shares the boards. Completions run before the call returns.
namespace GameService {

// The error is empty on success. It contains "NETWORK" when the cloud folder is out of reach.
using Completion = std::function<void(bool success, const std::string& error)>;

enum class TimeScope { Today, AllTime };

struct Score {
    std::string player;
    int64_t value = 0;
};

// The setting "game_service".
bool IsAvailable();
// A player who has signed in once stays signed in.
bool IsSignedIn();
// Empty while signed out.
std::string UserId();
void SignIn(const Completion& done = {});

// A board keeps each player's best score, of all time and of the day.
void ReportScore(std::string_view board, int64_t score, const Completion& done);
// The best first.
std::vector<Score> Scores(std::string_view board, TimeScope scope);
// Covers the game with the board until the player closes it. The error is empty when the view was shown.
void ShowLeaderboard(std::string_view board, TimeScope scope, std::function<void(const std::string& error)> dismissed);
// While it is, the back key belongs to the view.
bool IsShowingLeaderboard();

}  // namespace GameService
