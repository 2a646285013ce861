/*
 * Saves the player's Prefs to a cloud folder, restores them and checks what is refused. A backup
 * consists of two values, the save text and a counter, and the counters on both sides decide
 * whether the cloud copy is too old to restore. Tests spoil one of the value files and then expect
 * a restore to leave Prefs, the scene and the indicator alone apart from a toast. A watcher reads
 * the same folder while the game runs, so it is exercised with the same files.
 */
#include <sys/stat.h>

#include "foundation/Config.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "player/VLUser.h"
#include "services/cloud/CloudManager.h"
#include "tests/support/PlayTest.h"
#include "ui/localisation/LangPack.h"

namespace {

constexpr std::string_view kCounter = Config::VELLORAN_DATA_KEY_LONG;
constexpr std::string_view kBackup = Config::VELLORAN_DATA_KEY_STRING;

class Cloud : public PlayTest {
protected:
    // The player's data must be loaded before the manager starts, and tests may not begin until it
    // reports that it is initialised.
    Cloud() {
        VLUser::LoadStaticDatas();
        VLUser::Instance().LoadDatas();
        Start("Empty");
        Manager().Init();
        WaitUntil([] { return Manager().Isinitialized(); });
    }

    static CloudManager& Manager() { return *CloudManager::Instance(); }

    // Waits for the toast to go as well, so that a later toast with the same text cannot be
    // mistaken for this one.
    void ExpectToast(const std::string& text) {
        WaitUntil([&] { return Shows(text); }, 1);
        WaitUntil([&] { return !Shows(text); });
        Wait(1);
    }

    void ExpectRefusedRestore(const std::string& warning) {
        // Taken right before the call, because the comparison covers every key, including the
        // counter the tests set. An accepted restore would go on to the Title scene.
        const PrefMap before = Prefs::All();
        Manager().LoadBackUpdata();
        EXPECT_EQ(Prefs::All(), before);
        EXPECT_FALSE(GameFacts::IsBusy());
        ExpectToast(warning);
        EXPECT_EQ(Scene(), "Empty");
    }
};

TEST_F(Cloud, AnUploadCountsOnFromTheLargerCounter) {
    // Cloud counter, local counter and the result, which is the larger plus one and goes to both
    // sides: 5 and 3 give 6, 2 and 9 give 10.
    const int cases[][3] = {{0, 0, 1}, {5, 3, 6}, {2, 9, 10}};
    for (const auto& [cloud, local, next] : cases) {
        CloudStore::SetLong(kCounter, cloud);
        Prefs::SetInt(kCounter, local);
        Manager().SaveBackUpdata();
        EXPECT_EQ(CloudStore::GetLong(kCounter), next);
        EXPECT_EQ(Prefs::GetInt(kCounter), next);
        ExpectToast(LangPack::Get("AlertManager_SuccessSave"));
    }
}

TEST_F(Cloud, AFailedUploadSaysSoAndLeavesTheCounters) {
    // A directory occupies the name of the value file, so the file cannot be put in place and the
    // upload fails.
    create_directories(CloudStore::Folder() / (std::string(kBackup) + ".value") / "in the way");
    Manager().SaveBackUpdata();
    ExpectToast(LangPack::Get("AlertManager_FailSave"));
    // Neither counter may move when the backup was not written, or it would claim a save that does
    // not exist.
    EXPECT_EQ(CloudStore::GetLong(kCounter), 0);
    EXPECT_FALSE(Prefs::HasKey(kCounter));
}

TEST_F(Cloud, AnOlderEmptyOrDamagedBackupChangesNothing) {
    Manager().SaveBackUpdata();
    ExpectToast(LangPack::Get("AlertManager_SuccessSave"));
    const std::string sound = CloudStore::GetString(kBackup);

    // The upload left both counters at 1. A local 2 makes the backup older and it is refused by
    // number; setting it back to 1 lets the next cases get past that check to the content.
    Prefs::SetInt(kCounter, 2);
    ExpectRefusedRestore("ERROR = 900");

    Prefs::SetInt(kCounter, 1);
    // Besides text that does not parse as a save, this covers well-formed ones with a required key
    // missing or with a gold amount that is no number.
    for (const std::string& text :
         {std::string(), std::string("[]"), sound.substr(0, sound.size() / 2), Replace(sound, "SAVE_CASH", "OTHER"),
          Replace(sound, R"("SAVE_GOLD_KEY":"5000")", R"("SAVE_GOLD_KEY":"lots")")}) {
        CloudStore::SetString(kBackup, text);
        ExpectRefusedRestore(LangPack::Get("AlertManager_FailLoad"));
    }

    CloudStore::SetString(kBackup, sound);
    Settings::Set("game_service", false);
    ExpectRefusedRestore(LangPack::Get("GooglePlayServiceLogin"));
}

// Whatever syncs the folder may put anything where a value belongs; the watcher and a restore read it during play.
TEST_F(Cloud, AValueThatIsNoFileOfASaveSizeStallsNothingAndIsRefused) {
    Manager().SaveBackUpdata();
    ExpectToast(LangPack::Get("AlertManager_SuccessSave"));
    const std::string sound = CloudStore::GetString(kBackup);
    const std::filesystem::path file = CloudStore::Folder() / (std::string(kBackup) + ".value");
    // Opening a pipe that has no writer would block, /dev/zero never ends, and the third is a
    // valid save except for its 3 MiB item name, so its size alone must refuse it.
    const std::function<void()> plants[] = {
        [&] { mkfifo(file.c_str(), 0600); },
        [&] { create_symlink("/dev/zero", file); },
        [&] {
            WriteFileAtomically(file, Replace(sound, R"("PURCASE_ITEM_NAME":"")",
                                              R"("PURCASE_ITEM_NAME":")" + std::string(3 << 20, 'x') + '"'));
        },
    };
    for (const auto& plant : plants) {
        // Clears the previous plant, since neither the pipe nor the link can be created over an
        // existing name. For the link this removes the link and not its target.
        remove(file);
        plant();
        // Long enough for the watcher to come round and meet the planted file before the restore
        // does.
        Wait(11);
        ExpectRefusedRestore(LangPack::Get("AlertManager_FailLoad"));
    }
}

// A counter that cannot be read tells nothing of how old the backup beside it is.
TEST_F(Cloud, AnUnreadableCounterRefusesTheRestore) {
    Manager().SaveBackUpdata();
    ExpectToast(LangPack::Get("AlertManager_SuccessSave"));
    const std::filesystem::path file = CloudStore::Folder() / (std::string(kCounter) + ".value");
    // No number, a number beyond 64 bits, no content, and a directory.
    const std::function<void()> plants[] = {
        [&] { WriteFileAtomically(file, "seven"); },
        [&] { WriteFileAtomically(file, "99999999999999999999"); },
        [&] { WriteFileAtomically(file, ""); },
        [&] { create_directories(file); },
    };
    // If an unreadable counter were taken for 0, a local 0 would let the restore through and a
    // local 1 would bring the message about an older backup. Both must end in the load failure.
    for (const int local : {0, 1}) {
        for (const auto& plant : plants) {
            Prefs::SetInt(kCounter, local);
            remove_all(file);
            plant();
            ExpectRefusedRestore(LangPack::Get("AlertManager_FailLoad"));
        }
    }

    // One that was never written counts as 0.
    remove_all(file);
    Prefs::SetInt(kCounter, 0);
    Manager().LoadBackUpdata();
    WaitUntil([this] { return Scene() == "Title"; });
}

TEST_F(Cloud, TheWatcherLogsWhichKeysChangedButNoValue) {
    Manager().SaveBackUpdata();
    ExpectToast(LangPack::Get("AlertManager_SuccessSave"));
    testing::internal::CaptureStderr();
    // Writes back the same content: the rewritten file is enough for the watcher to report the
    // key.
    WriteFileAtomically(CloudStore::Folder() / (std::string(kBackup) + ".value"), CloudStore::GetString(kBackup));
    Wait(11);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr(std::string(kBackup)));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(std::string(Config::SAVE_GOLD_KEY))));
}

TEST_F(Cloud, AnotherDeviceWritingAnOlderCounterIsPointedOut) {
    // Local 2 against 1 in the cloud. No restore is asked for, so the message has to come from the
    // watcher.
    Prefs::SetInt(kCounter, 2);
    WriteFileAtomically(CloudStore::Folder() / (std::string(kCounter) + ".value"), "1");
    WaitUntil([this] { return Shows("ERROR = 900"); }, 11);
}

}  // namespace
