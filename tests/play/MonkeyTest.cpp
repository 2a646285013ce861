/*
 * Plays the game at random from several saves. Every deed must pass without an exception and
 * without a balance having been below zero, and at intervals the monkey must still find its way
 * back to the street. The watch callback notes the lowest balance and the popups while a deed
 * runs, so a debt that is made good before the deed ends still fails the step.
 */
#include "tests/play/Monkey.h"

#include <fmt/ranges.h>

#include <set>

#include "engine/base/Logging.h"
#include "engine/base/Text.h"
#include "foundation/Config.h"
#include "player/Wealth.h"
#include "tests/support/PlayTest.h"

namespace {

// With the default 300 steps, Escape runs after steps 100, 200 and 300.
constexpr int kStepsBetweenEscapes = 100;

// A longer course, or another one:
//     VELLORAN_MONKEY_STEPS=20000 VELLORAN_MONKEY_SEED=7 build-sanitize/velloran-tests --gtest_filter='*Monkey*full'
// VELLORAN_MONKEY_ALOUD=1 prints each deed before it is done.
class MonkeyPlay : public PlayTest, public testing::WithParamInterface<std::string> {};

TEST_P(MonkeyPlay, FindsNoCrashNoDebtAndNoDeadEnd) {
    const int steps = NumberFromEnvironment("VELLORAN_MONKEY_STEPS", 300);
    const int seed = NumberFromEnvironment("VELLORAN_MONKEY_SEED", 1);
    GameRandom() = RandomSource(seed);
    // The parameter names saves to load in turn: "rich_underway_moving" loads three, "new" none.
    for (const std::string_view save : Split(GetParam(), '_')) {
        if (save != "new") LoadSave(std::string(save));
    }
    SetLoggingEnabled(false);
    Start();

    int64_t lowestBalance = 0;
    std::set<std::string> seen;
    Monkey monkey(Game(), seed, [&] {
        const Wealth& wealth = Wealth::Instance();
        lowestBalance = std::min({lowestBalance, wealth.Gold(), wealth.Diamond(), wealth.VipGachaTicket()});
        for (std::string& popup : Popups()) seen.insert(std::move(popup));
    });
    const auto story = [&](int step) {
        return fmt::format("Step {} of seed {}, in {} under [{}], after:\n{}", step, seed, Scene(),
                           fmt::join(Popups(), " "), monkey.Diary());
    };
    for (int step = 1; step <= steps; ++step) {
        ASSERT_NO_THROW(monkey.Act()) << story(step);
        ASSERT_EQ(lowestBalance, 0) << story(step);
        if (step % kStepsBetweenEscapes != 0) continue;
        // The message is built only on failure, so the shot is taken only at a dead end.
        ASSERT_TRUE(monkey.Escape()) << story(step) << "\nSee " << Shot("dead-end-" + GetParam());
    }
    fmt::print("Ended on street {}. Popups seen: {}\n", Prefs::GetInt(Config::SAVE_SELECT_STREET_KEY),
               fmt::join(seen, " "));
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyPlay, testing::Values("new", "young_windfall", "rich_underway_moving", "full"),
                         [](const auto& save) { return save.param; });

}  // namespace
