#include <fstream>
#include <optional>

#include "platform/Notices.h"
#include "tests/support/PlayTest.h"

using testing::HasSubstr;

using SaveNotice = PlayTest;

// The driver draws a frame only for a shot, so a run without one is a game that ends before its banner shows, and a run
// with a shot at once is one that ends before the player can have read it.
TEST_F(SaveNotice, IsToldAtEachStartUntilTheBannerHasShownIt) {
    EarlierRun([&] {
        Game().Quit();
        std::ofstream(DataFolder() / "junk") << "not a database";
        rename(DataFolder() / "junk", DataFolder() / "save.db");
    });
    const auto run = [this](std::optional<double> drawnAfter) {
        // This process starts on the save after each run, and what it is told would be inherited by the next.
        Notices::Take();
        EarlierRun([&] {
            Start("Showcase");
            EXPECT_THAT(Game().NoticeText(), HasSubstr("last good copy"));
            if (drawnAfter) {
                Wait(*drawnAfter);
                Shot("SaveNotice");
            }
        });
    };
    run(std::nullopt);
    run(0);
    run(0.5);
    run(4);
    Start("Showcase");
    EXPECT_EQ(Game().NoticeText(), "");
}
