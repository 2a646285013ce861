#include <fstream>

#include "platform/Notices.h"
#include "tests/support/PlayTest.h"

using testing::HasSubstr;

using SaveNotice = PlayTest;

// The driver draws a frame only for a shot, so a run without one is a game that ends before its banner shows.
TEST_F(SaveNotice, IsToldAtEachStartUntilTheBannerHasShownIt) {
    EarlierRun([&] {
        Game().Quit();
        std::ofstream(DataFolder() / "junk") << "not a database";
        rename(DataFolder() / "junk", DataFolder() / "save.db");
    });
    const auto run = [this](bool drawn) {
        // This process starts on the save after each run, and what it is told would be inherited by the next.
        Notices::Take();
        EarlierRun([&] {
            Start("Showcase");
            EXPECT_THAT(Game().NoticeText(), HasSubstr("last good copy"));
            if (drawn) Shot("SaveNotice");
        });
    };
    run(false);
    run(false);
    run(true);
    Start("Showcase");
    EXPECT_EQ(Game().NoticeText(), "");
}
