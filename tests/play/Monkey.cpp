/*
 * Plays at random, to bring the game into states that no planned test would reach. Act rolls for
 * one deed and a pause, and Escape works its way back to a street where nothing is in the way.
 * Deeds reach the game through mDriver, and mWatch is called after each such step and after frames
 * that pass in Wait, so trouble is noticed close to the deed that caused it. The choices come from
 * one seeded source, and a short diary keeps the latest deeds.
 */
#include "tests/play/Monkey.h"

#include <fmt/ranges.h>

#include <cstdlib>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "platform/online/RewardedAd.h"
#include "player/tutorial/TutorialManager.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameFacts.h"
#include "ui/alerts/CommonIndicatorManager.h"

namespace {

// Older deeds are dropped, so the diary shows what led up to a failure and not the whole run.
constexpr size_t kDiaryLength = 40;
// With 0.4 seconds after each try, Escape gives up after 240 seconds of waiting. Press uses the
// same limit against the question about quitting.
constexpr int kEscapeTries = 600;
// Of the sleep screen's slider, in shares of the window. Random drags seldom find it.
constexpr Vec2 kWakeKnob{0.17f, 0.79f};

// The list must not be empty, as index 0 would then be read. The result refers into the list,
// which has to outlive it.
template <class Items>
const auto& OneOf(RandomSource& random, const Items& items) {
    return items[random.Range(0, static_cast<int>(std::size(items)))];
}

bool IsAskedToQuit() {
    const auto popups = GameFacts::Popups();
    return std::ranges::find(popups, "QuitPopup") != popups.end();
}

bool IsOnFreeStreet() {
    if (Scenes::Current() != "Game" || !GameFacts::Popups().empty() || GameFacts::IsBusy()) return false;
    if (CommonIndicatorManager::IsShowSleep() || TutorialManager::IsTutorial || Time::Scale() == 0) return false;
    // The mission button can be reached only when nothing lies over the interface, which the
    // checks above might not know about.
    return std::ranges::any_of(ReachableTargets(),
                               [](const SeenTarget& target) { return target.handler == "Click_MissionBtn"; });
}

}  // namespace

// The watch is called without a check, so it must not be empty.
Monkey::Monkey(Driver& driver, uint64_t seed, std::function<void()> watch)
    : mDriver(driver), mRandom(seed), mWatch(std::move(watch)) {}

void Monkey::Act() {
    struct Habit {
        int percent;
        void (Monkey::*deed)();
    };
    // The shares add up to exactly 100. With less, a high roll would find no habit and the end of
    // the table would be read; with more, the last ones would come up too seldom.
    static constexpr Habit kHabits[] = {
        {55, &Monkey::TapTarget}, {6, &Monkey::TapRepeatedly}, {5, &Monkey::TapTwoAtOnce}, {5, &Monkey::TapAnywhere},
        {3, &Monkey::Hold},       {6, &Monkey::Drag},          {1, &Monkey::Pinch},        {2, &Monkey::TurnWheel},
        {6, &Monkey::PressBack},  {3, &Monkey::Idle},          {3, &Monkey::StayAway},     {2, &Monkey::JumpClock},
        {3, &Monkey::ChangeAds}};

    // Takes the shares off the roll until it falls below zero. A roll of 58 leaves 3 after
    // TapTarget and -3 after TapRepeatedly, which is then the deed.
    int roll = mRandom.Range(0, 100);
    (this->*std::ranges::find_if(kHabits, [&](const Habit& habit) { return (roll -= habit.percent) < 0; })->deed)();
    // Often too short for a popup to finish opening or closing.
    constexpr double kPauses[] = {0, 0.05, 0.2, 0.4, 0.6};
    Wait(OneOf(mRandom, kPauses));
}

// The sleep screen comes first. Popups get the back button on even tries and are tapped on odd
// ones, in case they do not answer to back. Every eighth try drags instead of tapping, unless a
// tutorial is running.
bool Monkey::Escape() {
    Note("looks for a way out");
    for (int tries = 0; tries < kEscapeTries; ++tries) {
        if (IsOnFreeStreet()) return true;
        if (CommonIndicatorManager::IsShowSleep()) {
            Slide(kWakeKnob * Screen::Size(), Vec2{1, kWakeKnob.y} * Screen::Size());
        } else if (tries % 2 == 0 && !GameFacts::Popups().empty()) {
            PressBack();
        } else if (TutorialManager::IsTutorial) {
            TapRepeatedly();
        } else {
            tries % 8 == 7 ? Drag() : TapTarget();
        }
        Wait(0.4);
    }
    return false;
}

std::string Monkey::Diary() const {
    return fmt::format("{}", fmt::join(mDiary, "\n"));
}

void Monkey::TapTarget() {
    Tap(AnyTarget());
}

void Monkey::TapRepeatedly() {
    const Vec2 point = AnyTarget();
    const int taps = mRandom.Range(2, 12);
    Note(fmt::format("{} times", taps));
    // The point stays the same even if the first tap changes the screen, so the others land on
    // whatever has come there.
    for (int tap = 0; tap < taps; ++tap) Tap(point);
}

void Monkey::TapTwoAtOnce() {
    // Both are chosen before the first finger goes down, while the screen is still as it was.
    const Vec2 first = AnyTarget();
    const Vec2 second = AnyTarget();
    Note("both at once");
    Press(first, 0);
    Press(second, 1);
    Release(0);
    Release(1);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("taps {:.0f} {:.0f}", point.x, point.y));
    Tap(point);
}

void Monkey::Hold() {
    Press(AnyTarget());
    Note("holds it");
    Wait(mRandom.Range(0.3f, 2.0f));
    // Going back or leaving the game with the finger still down is the point here; the release may
    // then meet a different screen.
    if (mRandom.Value() < 0.2f) PressBack();
    if (mRandom.Value() < 0.2f) StayAway();
    Release();
}

void Monkey::Drag() {
    const Vec2 from = mRandom.Value() < 0.5f ? AnyTarget() : AnyPoint();
    Slide(from, AnyPoint());
}

void Monkey::Slide(Vec2 from, Vec2 to) {
    const int frames = mRandom.Range(1, 12);
    Note(fmt::format("drags {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    Press(from);
    // The last step has a share of 1 and ends exactly at the goal, even when there is only one.
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Release();
}

void Monkey::Pinch() {
    Note("pinches");
    for (const int finger : {0, 1}) Press(AnyPoint(), finger);
    for (const int finger : {0, 1, 0, 1}) Move(AnyPoint(), finger);
    // The fingers leave in the opposite order to the one they came in.
    for (const int finger : {1, 0}) Release(finger);
}

void Monkey::TurnWheel() {
    Note("turns the wheel");
    const Vec2 point = AnyPoint();
    mDriver.TurnWheel(point, mRandom.Range(-8.0f, 8.0f));
    mWatch();
}

void Monkey::PressBack() {
    Note("presses back");
    mDriver.PressBack();
    mWatch();
}

void Monkey::Idle() {
    // Now and then long enough for gifts, complaints and the sleep screen to come.
    const float seconds = mRandom.Range(1.0f, mRandom.Value() < 0.05f ? 400.0f : 8.0f);
    Note(fmt::format("waits {:.1f} s", seconds));
    Wait(seconds);
}

void Monkey::StayAway() {
    Note("pauses");
    mDriver.Pause();
    mWatch();
    // The clock moves while the game is paused, so on its return it has been away for anything
    // from seconds to 400 days, or for less than no time.
    JumpClock();
    mDriver.Resume();
    mWatch();
}

void Monkey::JumpClock() {
    constexpr double kHours[] = {0.001, 0.02, 0.2, 1, 5, 24, 8 * 24, 400 * 24};
    const double hours = OneOf(mRandom, kHours);
    // Three times in ten the clock goes backwards, as it can when a player changes it.
    WallClock::Set(WallClock::Now() + TimeSpan::FromHours(mRandom.Value() < 0.3f ? -hours : hours));
    Note("sets the clock to " + WallClock::Now().ToString());
}

void Monkey::ChangeAds() {
    using enum AdEnding;
    // Reward stands here twice and so comes up in two of seven. The ending chosen holds until the
    // next change.
    constexpr AdEnding kEndings[] = {Reward, Reward, Manual, Close, LoadFailure, ShowFailure, EndlessLoad};
    const AdEnding ending = OneOf(mRandom, kEndings);
    Note(fmt::format("ads end with {}", NameOf(ending)));
    AdNetwork::SetEnding(ending);
}

Vec2 Monkey::AnyPoint() {
    return Vec2{mRandom.Value(), mRandom.Value()} * Screen::Size();
}

// Picks two targets and aims at the one whose handler has been tried less, so that rare buttons
// get their turn among common ones. With 9 tries against 2, the second is taken; at a tie, the
// first. With nothing to reach, any point will do.
Vec2 Monkey::AnyTarget() {
    const std::vector<SeenTarget> targets = ReachableTargets();
    if (targets.empty()) return AnyPoint();
    const auto triesOf = [this](const SeenTarget& target) -> int& { return mTries[target.handler]; };
    const SeenTarget& one = OneOf(mRandom, targets);
    const SeenTarget& other = OneOf(mRandom, targets);
    const SeenTarget& target = triesOf(one) <= triesOf(other) ? one : other;
    ++triesOf(target);
    Note(fmt::format("aims at {} ({})", target.path, target.handler));
    return target.point;
}

void Monkey::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Monkey::Press(Vec2 point, int finger) {
    // Turns the question about quitting away first, since a press on its yes would end the run.
    for (int tries = 0; tries < kEscapeTries && IsAskedToQuit(); ++tries) PressBack();
    mDriver.Press(point, finger);
    mWatch();
}

void Monkey::Move(Vec2 point, int finger) {
    mDriver.Move(point, finger);
    mWatch();
}

void Monkey::Release(int finger) {
    mDriver.Release(finger);
    mWatch();
}

void Monkey::Wait(double seconds) {
    // The condition is asked once before the first frame.
    bool hasRun = false;
    // The condition stays false, so the full time passes, and being asked again after a frame is
    // what lets the watch look in.
    mDriver.WaitUntil(
        [&] {
            if (std::exchange(hasRun, true)) mWatch();
            return false;
        },
        seconds);
}

void Monkey::Note(std::string deed) {
    // A crash leaves no time to print the diary.
    static const bool aloud = NumberFromEnvironment("VELLORAN_MONKEY_ALOUD", 0) != 0;
    if (aloud) fmt::print(stderr, "monkey: {}\n", deed);
    // Moved only after it has been printed, as the text may be empty afterwards.
    mDiary.push_back(std::move(deed));
    if (mDiary.size() > kDiaryLength) mDiary.pop_front();
}

// The fallback is for a variable that is not set. One that is set has to hold a number.
int NumberFromEnvironment(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? ParseInt(text).value() : fallback;
}
