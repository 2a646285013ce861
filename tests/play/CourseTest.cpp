/*
 * Lets a simulated player play on from a new game and records when it first reaches each pair of
 * rebirth count and street. PlayUntilReborn seeds the luck, enters the game, then alternates
 * mPlayer.Act() with Observe, which checks the economy and appends to mArrivals. The tests look
 * those arrivals up afterwards, so they need PlayUntilReborn to have run first.
 */
#include <fmt/core.h>

#include "engine/base/Logging.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "tests/play/Monkey.h"
#include "tests/play/SimplePlayer.h"
#include "tests/support/PlayTest.h"
#include "world/streets/StreetManager.h"

namespace {

constexpr int kSittingsADay = 3;
constexpr double kSittingSeconds = 20 * 60;

// A new player's progress, in three sittings of twenty minutes a day. It holds the tables to the pace of the game.
// VELLORAN_COURSE_SEED=7 plays it with other guests, gifts and luck.
class Course : public PlayTest {
protected:
    struct Arrival {
        int rebirths;
        int street;
        int day;
        double minute;
    };

    // Plays until the player stands on that street after one rebirth, or the days are over.
    void PlayUntilReborn(int street, int days) {
        const int seed = NumberFromEnvironment("VELLORAN_COURSE_SEED", 1);
        GameRandom() = RandomSource(seed);
        fmt::print("seed {}\n", seed);
        EnterGame();
        SetLoggingEnabled(false);
        for (int sitting = 0; sitting < days * kSittingsADay; ++sitting) {
            for (const double end = Time::RealNow() + kSittingSeconds; Time::RealNow() < end;) {
                mPlayer.Act();
                Observe(sitting / kSittingsADay + 1);
                if (HasFailure() || Find(1, street)) return;
            }
            mPlayer.ClearScreen();
            const bool isEvening = sitting % kSittingsADay == kSittingsADay - 1;
            // Two breaks of 4 hours, one of 15 and three sittings of 20 minutes add up to 24
            // hours.
            StayAway(TimeSpan::FromHours(isEvening ? 15 : 4));
        }
        FAIL() << "Street " << street << " was not reached after a rebirth.";
    }

    void Observe(int day) {
        const Wealth& wealth = Wealth::Instance();
        ASSERT_GE(std::min({wealth.Gold(), wealth.Diamond(), wealth.VipGachaTicket()}), 0);
        const double minute = Time::RealNow() / 60;
        // After minute 10 this is set on each call, so the limit of one minute without anything to
        // buy binds only in the first ten.
        if (minute > 10 || SimplePlayer::CheapestOffer() <= wealth.Gold()) mLastCouldBuy = minute;
        EXPECT_LT(minute - mLastCouldBuy, 1) << "nothing to buy at minute " << minute;
        const Arrival now{VLUser::Instance().SellCount(), StreetManager::Instance().SelectStreet()->Id(), day, minute};
        if (Find(now.rebirths, now.street)) return;
        mArrivals.push_back(now);
        fmt::print("rebirths {}, street {}: day {}, minute {:.0f}, after {:.0f} gold a second, {} diamonds\n",
                   now.rebirths, now.street, day, minute, mPlayer.Income(), wealth.Diamond());
    }

    // Null while the pair has not been reached. The pointer goes into mArrivals and is valid only
    // until the next push_back.
    const Arrival* Find(int rebirths, int street) const {
        for (const Arrival& arrival : mArrivals) {
            if (arrival.rebirths == rebirths && arrival.street == street) return &arrival;
        }
        return nullptr;
    }

    SimplePlayer mPlayer{Game()};
    std::vector<Arrival> mArrivals;
    double mLastCouldBuy = 0;
};

TEST_F(Course, TheSecondStreetComesWithinHalfAnHourAndARebirthPaysByTheThirdDay) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilReborn(2, 4));
    // HasFailure also stops the play on a non-fatal check, which the line above lets pass, so this
    // guards the lookups below.
    ASSERT_TRUE(Find(1, 2));
    EXPECT_THAT(Find(0, 2)->minute, testing::AllOf(testing::Ge(15), testing::Le(30)));
    EXPECT_LE(Find(1, 1)->day, 3);
    // If street 2 first came at minute 25 and the rebirth at minute 70, street 2 must come again
    // before minute 95.
    EXPECT_LT(Find(1, 2)->minute - Find(1, 1)->minute, Find(0, 2)->minute);
}

// Too long for every run: tools/course starts it.
TEST_F(Course, DISABLED_TheSeventhStreetComesInTheSecondWeek) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilReborn(StreetManager::kLastStreet, 14));
    // The play stops at the arrival it looks for, so that one is the last entry.
    EXPECT_GE(mArrivals.back().day, 7);
}

}  // namespace
