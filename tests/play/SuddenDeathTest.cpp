#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/base/Logging.h"
#include "foundation/Config.h"
#include "platform/Notices.h"
#include "tests/play/Monkey.h"
#include "tests/support/PlayTest.h"
#include "tests/support/StreetScreensTest.h"

namespace {

constexpr int kFrames = 900;

// What the playing processes leave for the test's own.
struct Record {
    // The preferences after each frame of a run that is left alone.
    size_t states[kFrames + 2];
    std::atomic<int> frame;
    std::atomic<bool> killed;
};

size_t Fingerprint(const PrefMap& prefs) {
    std::string text;
    for (const auto& [key, value] : prefs) {
        text += std::visit([&key](const auto& held) { return fmt::format("{}={}\n", key, held); }, value);
    }
    return std::hash<std::string>()(text);
}

// Every run plays the same course, so the one that is left alone tells what the others may have stored.
class SuddenDeath : public PlayTest {
protected:
    ~SuddenDeath() override { munmap(mRecord, sizeof(Record)); }

    void PlayBusily(const std::function<void(int frame)>& afterFrame) {
        Prefs::DeleteAll();
        LoadSave("full");
        WallClock::Set(Driver::Options().clock);
        mRecord->frame = 0;
        EarlierRun([&] {
            SetLoggingEnabled(false);
            EnterGame();
            Wait(1);
            Monkey monkey(Game(), mSeed, [&] { afterFrame(++mRecord->frame); });
            while (mRecord->frame <= kFrames) monkey.Act();
        });
    }

    // The game plays on meanwhile, so the signal finds it anywhere in a frame or a commit.
    void KillAfter(std::chrono::microseconds delay) {
        std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            mRecord->killed = true;
            kill(getpid(), SIGKILL);
        }).detach();
    }

    const int mSeed = NumberFromEnvironment("VELLORAN_MONKEY_SEED", 1);
    Record* const mRecord = static_cast<Record*>(
        mmap(nullptr, sizeof(Record), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, /*fd=*/-1, 0));
};

TEST_F(SuddenDeath, LeavesTheSaveOfAWholeFrameOfTheLastSecond) {
    const std::span states(mRecord->states);
    PlayBusily([&](int frame) {
        if (frame < std::ssize(states)) states[frame] = Fingerprint(Prefs::All());
    });

    RandomSource random(mSeed);
    for (int kills = NumberFromEnvironment("VELLORAN_KILLS", 6); kills > 0; --kills) {
        const int doomed = random.Range(Driver::kFramesPerSecond + 1, kFrames);
        const std::chrono::microseconds delay(random.Range(0, 5000));
        mRecord->killed = false;
        EXPECT_ANY_THROW(PlayBusily([&](int frame) {
            if (frame == doomed) KillAfter(delay);
            if (frame == kFrames) pause();
        }));
        ASSERT_TRUE(mRecord->killed) << "it died of something else";

        // The frame that was under way may have been committed already.
        const int last = mRecord->frame;
        const auto lastSecond = states.subspan(last + 1 - Driver::kFramesPerSecond, Driver::kFramesPerSecond + 1);
        EXPECT_NE(std::ranges::find(lastSecond, Fingerprint(Prefs::All())), lastSecond.end()) << "frame " << last;
        EXPECT_THAT(Notices::Take(), testing::IsEmpty());
    }
}

using FatalError = StreetScreensTest;

// The changes of the last second wait for their commit when the error strikes.
TEST_F(FatalError, EndsTheGameWithWhatWasPlayedBeforeItSaved) {
    const TemporaryFolder assets;
    create_directories(assets.Path() / "layouts/Velloran/Popup");
    ASSERT_TRUE(WriteFileAtomically(assets.Path() / "layouts/Velloran/Popup/QuitPopup.xml", "<Node><Broken/></Node>"));
    UseAssets(assets.Path());
    LoadSave("rich");
    const Json before = SavedBuilding(0);
    const std::string gold = Prefs::GetString(Config::SAVE_GOLD_KEY);

    EarlierRun([this] {
        EnterGame();
        Tap(Slot(0, "OnClickBuilding"));
        Tap("priceLine/upgrade");
        PressBack();
        WaitUntil([this] { return Popups().empty(); });
        EXPECT_THAT([this] { PressBack(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("QuitPopup")));
    });
    EXPECT_EQ(SavedBuilding(0)["GoldLevel"].AsInt(), before["GoldLevel"].AsInt() + 1);
    EXPECT_LT(ParseInt64(Prefs::GetString(Config::SAVE_GOLD_KEY)).value(), ParseInt64(gold).value());
}

}  // namespace
