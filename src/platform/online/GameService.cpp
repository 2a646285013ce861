/*
 * Provides a local player profile and leaderboards made of small files. SignIn writes the profile
 * once, and UserId reads it back on every call, so being signed in means that the file holds some
 * text. ReportScore merges a score into the player's own file in the board's folder, and Scores
 * gathers the files of that folder into a sorted list. ShowLeaderboard opens a view and refuses a
 * second one while the first is there.
 */
#include "platform/online/GameService.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/UserFolders.h"
#include "platform/online/CloudStore.h"
#include "platform/online/ScoreView.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kIdDigits = 10;
// Files that anyone may have put in place; ours hold a short id and a few numbers.
constexpr size_t kMostProfileBytes = 256;
constexpr size_t kMostBestsBytes = 1024;
constexpr std::string_view kScoreExtension = ".score";

Ref<ScoreView> sView;

fs::path ProfileFile() {
    return UserFolders::Data() / "profile";
}

fs::path BoardFolder(std::string_view board) {
    return CloudStore::Folder() / ("board-" + EscapeForUrl(board));
}

// One player's bests on one board. Each has a file of its own, so that synchronised machines never write the same one.
struct Bests {
    std::optional<int64_t> allTime;
    std::optional<int64_t> today;

    // Both values stay empty when the file holds no usable numbers. The day's best counts only if
    // it was stored under today's date, so it lapses at the change of day without a write.
    explicit Bests(const fs::path& file) {
        const Json stored = Json::Parse(ReadRegularFile(file, kMostBestsBytes).value_or(""));
        allTime = ParseInt64(stored["best"].ToText());
        if (stored["day"].ToText() == Day()) today = ParseInt64(stored["dayBest"].ToText());
    }

    // Writes the merged record and leaves this object as it was. If 900 is stored from yesterday
    // and 500 comes in, the file gets a best of 900 and a day's best of 500, since there is no
    // value for today to compare with.
    bool SaveWith(int64_t score, const fs::path& file) const {
        const Json record = Json::Map{{"best", std::max(score, allTime.value_or(score))},
                                      {"day", Day()},
                                      {"dayBest", std::max(score, today.value_or(score))}};
        return WriteFileAtomically(file, record.Dump());
    }

    static std::string Day() { return WallClock::Today().ToCompactString(); }
};

void Complete(const GameService::Completion& done, const std::string& error) {
    if (done) done(error.empty(), error);
}

}  // namespace

bool GameService::IsAvailable() {
    return Settings::GetBool("game_service");
}

bool GameService::IsSignedIn() {
    return !UserId().empty();
}

std::string GameService::UserId() {
    return IsAvailable() ? std::string(Trim(ReadRegularFile(ProfileFile(), kMostProfileBytes).value_or(""))) : "";
}

void GameService::SignIn(const Completion& done) {
    if (!IsAvailable()) return Complete(done, "SERVICE_DISABLED");
    // A profile that is already there is kept, so the id does not change once it is written. A new
    // one is "V-" and up to ten characters of the device's id.
    const bool signedIn =
        IsSignedIn() || WriteFileAtomically(ProfileFile(), "V-" + Device::UniqueId().substr(0, kIdDigits));
    Complete(done, signedIn ? "" : "PROFILE_NOT_WRITABLE");
}

void GameService::ReportScore(std::string_view board, int64_t score, const Completion& done) {
    if (!IsSignedIn()) return Complete(done, "SIGN_IN_REQUIRED");
    const fs::path file = BoardFolder(board) / fmt::format("{}{}", EscapeForUrl(UserId()), kScoreExtension);
    // Reads the old bests, then replaces the file. A lower score still causes a write, with the
    // old best kept.
    Complete(done, Bests(file).SaveWith(score, file) ? "" : "NETWORK_ERROR");
}

std::vector<GameService::Score> GameService::Scores(std::string_view board, TimeScope scope) {
    std::vector<Score> scores;
    std::error_code error;
    // A board that nobody has reported to has no folder, and the error code turns that into an
    // empty list.
    for (fs::directory_iterator file(BoardFolder(board), error); file != fs::end(file); file.increment(error)) {
        if (file->path().extension() != kScoreExtension) continue;
        const Bests bests(file->path());
        const auto best = scope == TimeScope::Today ? bests.today : bests.allTime;
        // A player without a score today is left out of today's list, not shown with 0.
        if (best) scores.push_back({file->path().stem().string(), *best});
    }
    std::ranges::sort(scores, [](const Score& a, const Score& b) {
        // Equal scores are ordered by player, so the order does not depend on how the folder lists
        // its files.
        return a.value != b.value ? a.value > b.value : a.player < b.player;
    });
    return scores;
}

void GameService::ShowLeaderboard(std::string_view board, TimeScope scope,
                                  std::function<void(const std::string& error)> dismissed) {
    // Accepts an empty callback, and is copied into the view, so that it outlives this call.
    const auto dismiss = [dismissed = std::move(dismissed)](const std::string& error) {
        if (dismissed) dismissed(error);
    };
    if (sView) return dismiss("VIEW_ALREADY_OPEN");
    sView = ScoreView::Open(board, scope, [dismiss] { dismiss(""); });
    if (!sView) dismiss("VIEW_MISSING");
}

bool GameService::IsShowingLeaderboard() {
    // Nothing here resets the reference when the view closes. This relies on it comparing equal to
    // null once the view is gone.
    return sView != nullptr;
}
