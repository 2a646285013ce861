/*
 * Reports scores to a leaderboard kept as files in the synchronised folder, reads them back for
 * two time spans and opens the board on screen. The player's score and the rivals' files lie in
 * the same folder, so ranking depends on which files can be read. A last test checks which kinds
 * of link are passed on to the desktop.
 */
#include <sys/stat.h>

#include "engine/scene/Node.h"
#include "foundation/Config.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"
#include "platform/online/CloudStore.h"
#include "platform/online/GameService.h"
#include "services/AttributionManager.h"
#include "tests/support/PlayTest.h"

using testing::ElementsAre;

namespace {

constexpr std::string_view kBoard = Config::LEADERBOARD_GUESTENTRACECOUNT_ID;

// Returns the error text, empty on success. The callback writes to a local variable, so it has to
// be called before ReportScore returns; if it is not called, the result stays "unanswered".
std::string Report(int64_t score) {
    std::string outcome = "unanswered";
    GameService::ReportScore(kBoard, score, [&](bool, const std::string& error) { outcome = error; });
    return outcome;
}

using Leaderboard = PlayTest;

TEST_F(Leaderboard, KeepsTheBestOfAllTimeAndOfTheDay) {
    // Before SignIn a report must be refused with some error.
    EXPECT_NE(Report(1), "");
    GameService::SignIn();
    EXPECT_EQ(Report(900), "");
    // Moves to another day, so the 900 counts for all time only. The 400 comes after the 500 to
    // show that a lower score does not replace the day's best.
    Script("clock 2031-03-06 08:00:00");
    Report(500);
    Report(400);
    EXPECT_EQ(GameService::Scores(kBoard, GameService::TimeScope::Today).at(0).value, 500);
    EXPECT_EQ(GameService::Scores(kBoard, GameService::TimeScope::AllTime).at(0).value, 900);

    // A rival's file may be anything that the synchronised folder brought in.
    const std::filesystem::path rivals = CloudStore::Folder() / "board-guests";
    // Reading the pipe would block and the link would never end. Both must be skipped, which
    // leaves the player's own entry.
    mkfifo((rivals / "V-pipe.score").c_str(), 0600);
    create_symlink("/dev/zero", rivals / "V-zero.score");
    EXPECT_THAT(GameService::Scores(kBoard, GameService::TimeScope::AllTime), testing::SizeIs(1));

    // /dev/null is no directory, so nothing can be created beneath it and the report fails.
    Settings::Set("cloud_dir", "/dev/null/cloud");
    EXPECT_THAT(Report(1), testing::HasSubstr("NETWORK"));
}

TEST_F(Leaderboard, ShowsThePlayerBelowTheBestAndTakesTheBackKey) {
    Start("Empty");
    // Nine rivals from 1'000'000 to 9'000'000 push the player's 1234 to rank 10. The board lists
    // the first six and then the player's own row, hence the jump from 6 to 10.
    for (int rival = 1; rival <= 9; ++rival) {
        WriteFileAtomically(CloudStore::Folder() / "board-guests" / ("V-" + std::to_string(rival) + ".score"),
                            R"({"best":)" + std::to_string(rival * 1'000'000) + "}");
    }
    GameService::SignIn();
    Report(1234);
    int dismissals = 0;
    GameService::ShowLeaderboard(kBoard, GameService::TimeScope::AllTime, [&](const std::string&) { ++dismissals; });
    Wait(0.1);
    EXPECT_THAT(Texts("rank"), ElementsAre("1", "2", "3", "4", "5", "6", "10"));
    EXPECT_EQ(Texts("score").front(), "9,000,000");
    EXPECT_EQ(Texts("player").back(), GameService::UserId());
    Shot("leaderboard");

    PressBack();
    EXPECT_EQ(dismissals, 1);
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

TEST(Attribution, OpensOnlyWebLinks) {
    AttributionManager& manager = *AttributionManager::Instance();
    // Opened first as a mark: a refused link leaves it as the last one, while an opened link would
    // replace it.
    manager.OnStoreLinkGenerated("https://store.example/velloran");
    for (const char* link : {"mailto:someone@example.org", "file:///etc/passwd", "store.example"}) {
        manager.OnStoreLinkGenerated(link);
    }
    EXPECT_EQ(Desktop::LastLink(), "https://store.example/velloran");
}

}  // namespace
