/*
 * Checks what the save holds after the game is paused, killed or quit. Play sets up a player and
 * lets twenty seconds pass; the test then leaves the game in one of these ways, mostly inside
 * EarlierRun, and reads the preferences afterwards. A finished first tutorial means that times are
 * stored, an unfinished one that the save is wiped.
 */
#include <csignal>

#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "platform/devices/WindowPlace.h"
#include "player/VLUser.h"
#include "tests/support/PlayTest.h"

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

class Leaving : public PlayTest {
protected:
    // The player record as the game scene leaves it, without a street to earn anything meanwhile.
    void Play(bool firstTutorial) {
        Start("Empty");
        Prefs::SetInt(Config::SAVE_FIRST_TITLE, 1);
        VLUser::LoadStaticDatas();
        VLUser::Instance().LoadDatas();
        // Set by hand, together with the tutorial flag, since the empty scene does not run the
        // game's own entry.
        VLUser::isEnterGame = true;
        VLUser::tutorialIsFirst = firstTutorial;
        Wait(20);
    }
    // Play time and quit time are checked together, with a second to spare for the frames around
    // the wait.
    void ExpectStoredPlayOfTwentySecondsFrom(DateTime start) {
        EXPECT_NEAR(Stored::GetSpan(Config::SAVE_TOTALTIME_KEY).value().TotalSeconds(), 20, 1);
        EXPECT_NEAR((Stored::GetDate(Config::SAVE_QUIT_TIME_KEY).value() - start).TotalSeconds(), 20, 1);
    }
};

TEST_F(Leaving, AKillAfterAPauseLosesNeitherTheQuitTimeNorThePlayTime) {
    const DateTime start = WallClock::Now();
    const auto playUntilKilled = [this] {
        Play(/*firstTutorial=*/false);
        Game().Pause();
        // This signal cannot be caught, so no quitting code runs and what is found later was
        // stored by the pause.
        std::raise(SIGKILL);
    };
    EXPECT_ANY_THROW(EarlierRun(playUntilKilled));
    ExpectStoredPlayOfTwentySecondsFrom(start);
}

TEST_F(Leaving, QuittingStoresThePlay) {
    const DateTime start = WallClock::Now();
    EarlierRun([this] { Play(/*firstTutorial=*/false); });
    ExpectStoredPlayOfTwentySecondsFrom(start);
}

TEST_F(Leaving, QuittingWhilePausedKeepsTheTimeAway) {
    const DateTime start = WallClock::Now();
    EarlierRun([this] {
        Play(/*firstTutorial=*/false);
        Game().Pause();
        // Neither time may grow by the hour spent paused, so the same twenty seconds are expected.
        Wait(3600);
    });
    ExpectStoredPlayOfTwentySecondsFrom(start);
}

// The story-seen flag and the window's place are kept: the one is not to be shown twice, the other is the desktop's.
TEST_F(Leaving, AnUnfinishedFirstPlayIsWipedUnlessThePlayerComesBack) {
    const auto kept = UnorderedElementsAre(Pair(Config::SAVE_FIRST_TITLE, PrefValue(1)),
                                           Pair("WindowPlace", PrefValue("80/60/300/520")),
                                           Pair("MaximisedOn", PrefValue(1)), Pair("FullScreenOn", PrefValue(0)));
    EarlierRun([&] {
        Play(/*firstTutorial=*/true);
        WindowPlace{.frame = DesktopRect{{80, 60}, {300, 520}}, .maximised = true}.Store();
        // Taken after the window's place is stored and before the pause, so that it holds all that
        // coming back must restore.
        const PrefMap before = Prefs::All();
        Game().Pause();
        EXPECT_THAT(Prefs::All(), kept);
        Game().Resume();
        EXPECT_THAT(Prefs::All(), testing::IsSupersetOf(before));
    });
    EXPECT_THAT(Prefs::All(), kept);
}

TEST_F(Leaving, ARestoredSaveIsNeitherWipedNorOverwritten) {
    Play(/*firstTutorial=*/true);
    // Without this the pause would wipe the save, as the first tutorial is unfinished.
    VLUser::Instance().SuspendSaves();
    const PrefMap restored = Prefs::All();
    Game().Pause();
    EXPECT_THAT(Prefs::All(), testing::IsSupersetOf(restored));
}

}  // namespace
