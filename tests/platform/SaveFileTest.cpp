#include "platform/SaveFile.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "platform/Notices.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SaveFileTest : public testing::Test {
protected:
    std::filesystem::path File(const std::string& name) const { return mFolder.Path() / name; }
    SaveFile Open() const { return SaveFile(mFolder.Path()); }

    // Leaves 1 gold in the last good copy and 2 in the save.
    void PlayTwice() const {
        ASSERT_TRUE(Open().Commit({{"gold", 1}}));
        ASSERT_TRUE(Open().Commit({{"gold", 2}}));
    }

    void Overwrite(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    TemporaryFolder mFolder;
};

// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mBefore);
        const rlimit none{0, mBefore.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &mBefore); }

private:
    rlimit mBefore;
};

}  // namespace

TEST_F(SaveFileTest, ValuesComeBackWithTheirTypes) {
    const PrefMap values{{"int", -7},      {"whole float", 2.0f}, {"float", 0.15f},
                         {"digits", "12"}, {"empty", ""},         {"'; --", std::string("거리\0x", 8)}};
    {
        SaveFile save = Open();
        EXPECT_THAT(save.Load(), IsEmpty());
        ASSERT_TRUE(save.Commit({values.begin(), values.end()}));
        ASSERT_TRUE(save.Commit({{"gone", 1}}));
        ASSERT_TRUE(save.Commit({{"gone", std::nullopt}}));
    }
    EXPECT_EQ(Open().Load(), values);
    EXPECT_THAT(Notices::Take(), IsEmpty());
}

TEST_F(SaveFileTest, ADamagedSaveIsSetAsideUntouchedAndTheLastGoodCopyIsUsed) {
    PlayTwice();
    const std::string sound = ReadFile(File("save.db")).value();
    const std::string damages[] = {"not a database at all", "", sound.substr(0, 5000),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x5A')};
    int shelf = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++shelf);
        Overwrite("save.db", damaged);
        EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
        EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveRestored));
        EXPECT_EQ(ReadFile(File("damaged") / std::to_string(shelf) / "save.db"), damaged);
    }

    remove(File("save.db"));
    EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
    EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveRestored));
}

TEST_F(SaveFileTest, WithoutAGoodCopyANewGameBeginsAndBothFilesAreKept) {
    PlayTwice();
    Overwrite("save.db", "broken save");
    Overwrite("last-good.db", "broken copy");

    EXPECT_THAT(Open().Load(), IsEmpty());
    EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveLost));
    EXPECT_EQ(ReadFile(File("damaged/1/save.db")), "broken save");
    EXPECT_EQ(ReadFile(File("damaged/2/last-good.db")), "broken copy");
}

TEST_F(SaveFileTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    PlayTwice();
    {
        std::optional<FullDisk> full(std::in_place);
        SaveFile save = Open();
        Prefs::Attach(&save);
        Prefs::SetInt("gold", Prefs::GetInt("gold") + 1);
        const bool committed = Prefs::Commit() || Prefs::Commit();
        full.reset();
        EXPECT_FALSE(committed);
        EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveFailing));

        Prefs::CommitIfDue(1);
        EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveWorking));
        Prefs::Attach(nullptr);
    }
    EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 3}}));
}

TEST_F(SaveFileTest, ASecondInstanceIsRefused) {
    const SaveFile first = Open();
    EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

TEST_F(SaveFileTest, AKilledWriterLeavesTheStateAfterAWholeFrame) {
    const auto stateAfter = [](int frame) {
        PrefMap state{{"frame", frame}, {"odd " + std::to_string(frame % 2), 1}};
        for (int i = 0; i < 20; ++i) state["key " + std::to_string(i)] = std::string(frame % 7 * 400, 'a' + frame % 26);
        return state;
    };
    const auto playForever = [&](int startedPipe) {
        SaveFile save = Open();
        Prefs::Attach(&save);
        for (int frame = Prefs::GetInt("frame") + 1; true; ++frame) {
            Prefs::DeleteAll();
            for (const auto& [key, value] : stateAfter(frame)) Prefs::Set(key, value);
            if (!Prefs::Commit()) _exit(1);
            close(startedPipe);
        }
    };

    RandomSource random(7);
    int lastFrame = 0;
    for (int round = 0; round < 30; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) playForever(started[1]);

        close(started[1]);
        // Every third writer is killed as it starts up; the others get to commit first.
        const bool committed = round % 3 != 2;
        if (char ignored; committed) {
            ASSERT_EQ(read(started[0], &ignored, 1), 0);
        }
        close(started[0]);
        usleep(random.Range(0, 15'000));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const PrefMap state = Open().Load();
        const int frame = std::get<int>(state.at("frame"));
        ASSERT_TRUE(state == stateAfter(frame)) << "round " << round;
        ASSERT_GE(frame, lastFrame + committed);
        ASSERT_THAT(Notices::Take(), IsEmpty());
        lastFrame = frame;
    }
}
