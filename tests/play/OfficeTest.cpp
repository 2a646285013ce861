/*
 * Plays through the office, rebirth, settings, backup, review, sleep, statistics and developer
 * screens as a player would, by tapping named targets and reading the texts and popups that
 * follow. Saves and settings are written before the game is entered, so that it starts with them.
 * Results are then read from the managers or the stored keys as well as from the screen.
 */
#include "engine/base/Time.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "screens/street/hud/GameUI.h"
#include "tests/support/PlayTest.h"
#include "ui/localisation/LangPack.h"
#include "ui/popups/PopupUI.h"
#include "world/buildings/BuildingManager.h"
#include "world/office/MyOfficeBoxAwardManager.h"
#include "world/streets/StreetManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class OfficeScreens : public PlayTest {
protected:
    void Enter(const std::string& save) {
        LoadSave(save);
        EnterGame();
    }
    // Lets 1.5 seconds of play pass before the shot, so a test need not wait again before it reads
    // or taps what has just opened.
    void Look(const std::string& name) {
        Wait(1.5);
        Shot(name);
    }
    static int Street() { return StreetManager::Instance().SelectStreet()->Id(); }
    static Wealth& Purse() { return Wealth::Instance(); }
};

TEST_F(OfficeScreens, ABoxPaysOnceAndTheNextComesAfterTenMinutes) {
    Enter("young");
    MyOfficeBoxAwardManager::Instance().SetCurrentBoxCount(1);
    Tap("Click_MyOffice");
    Look("MyOfficePopup");
    // With time stopped no guest pays, and the opened box stays under the finger.
    Time::SetScale(0);
    // The sum of the three balances grows whichever of them the box pays into.
    const auto worth = [] { return Purse().Gold() + Purse().Diamond() + Purse().VipGachaTicket(); };
    const int64_t before = worth();
    Tap("Click_Box");
    const int64_t after = worth();
    Tap("Click_Box");
    EXPECT_GT(after, before);
    EXPECT_EQ(worth(), after);
    EXPECT_EQ(Text("MyOfficePopup/count"), "Gift boxes 0 / 3");

    Time::SetScale(1);
    // The box was opened while time stood still, so its ten minutes start about here: 590 seconds
    // fall short of 600, and 15 more make 605.
    Wait(590);
    EXPECT_EQ(Text("MyOfficePopup/count"), "Gift boxes 0 / 3");
    Wait(15);
    EXPECT_EQ(Text("MyOfficePopup/count"), "Gift boxes 1 / 3");
}

TEST_F(OfficeScreens, ARebirthIsPaidOnceWhateverIsPressedDuringTheFade) {
    LoadSave("rich");
    // Starting from 100, the 70 left at the end show one payment of 30; a second rebirth would
    // have left 40.
    Stored::SetInt64(Config::SAVE_CASH_KEY, 100);
    EnterGame();
    Tap("Click_MyOffice");
    Tap("Click_RestartBtn");
    Look("ReBirthPopup");
    // The point is kept because the second tap has to land there even if the first has already
    // taken the button away.
    const Vec2 button = Targets("Click_Rebirth").at(0).point;
    Tap(button);
    Tap(button);
    PressBack();
    WaitUntil([&] { return Popups().front() == "ReBirthSuccessPopup"; });
    Tap("RankUpPopup/ok");
    Look("ReBirthSuccessPopup");

    EXPECT_EQ(Street(), 1);
    EXPECT_EQ(Prefs::GetString(Config::SAVE_CASH_KEY), "70");
    EXPECT_EQ(VLUser::Instance().SellCount(), 1);
    EXPECT_NE(Text("current/value"), "100%");
    Tap("ReBirthSuccessPopup/ok");

    Tap("Click_MyOffice");
    Tap("Click_RestartBtn");
    Wait(1);
    // The 70 diamonds left would pay for another rebirth, and a lack of them would not disable the
    // button anyway, as the next test shows. It is the rebirth just made that rules out a second.
    EXPECT_FALSE(CanTap("Click_Rebirth"));
}

TEST_F(OfficeScreens, ARebirthWithoutDiamondsChangesNothing) {
    LoadSave("rich");
    // One diamond short of the price of 30. The button can still be pressed, but it leads to
    // WealthLackPopup and takes nothing.
    Stored::SetInt64(Config::SAVE_CASH_KEY, 29);
    EnterGame();
    Tap("Click_MyOffice");
    Tap("Click_RestartBtn");
    Tap("Click_Rebirth");
    EXPECT_EQ(Popups().back(), "WealthLackPopup");
    EXPECT_EQ(Street(), 4);
    EXPECT_EQ(Purse().Diamond(), 29);
}

TEST_F(OfficeScreens, TheSettingsSwitchTheLanguageAndLeadOn) {
    Enter("young");
    Tap("Click_SettingPopoup");
    Look("SettingPopup");
    Tap("LangTab[7]");
    EXPECT_EQ(Text("SettingPopup/ribbon/title"), "Einstellungen");
    EXPECT_THAT(Text("copy/user"), StartsWith("Tippen"));
    Look("SettingPopup-German");
    Tap("LangTab[1]");

    Tap("onClickCopyUserID");
    // Once pressed, the label shows the copied text itself in place of the invitation to tap.
    EXPECT_EQ(Text("copy/user"), Desktop::LastCopiedText());
    Tap("contact");
    EXPECT_THAT(Desktop::LastLink(), StartsWith("mailto:"));
    Tap("credits");
    Look("CreditPopup");
    EXPECT_THAT(Popups(), ElementsAre("SettingPopup", "CreditPopup"));
}

TEST_F(OfficeScreens, ABackupRestoresTheGameInAnotherDataFolder) {
    // Declared outside the earlier run, so that the folder outlives it and still holds the upload
    // when the download starts.
    const TemporaryFolder cloud;
    const std::string useCloud = cloud.Path().string();
    EarlierRun([&] {
        Settings::Set("cloud_dir", useCloud);
        Enter("rich");
        Tap("Click_SettingPopoup");
        Tap("upload");
        Look("UploadPopup");
        Tap("Click_Upload");
    });
    UseDataFolder(DataFolder() / "other-machine");
    // The new folder must start without a save. Otherwise the street and buildings checked at the
    // end could be leftovers instead of coming from the backup.
    ASSERT_FALSE(Prefs::HasKey(Config::SAVE_GOLD_KEY));
    Settings::Set("cloud_dir", useCloud);
    Enter("young");
    Tap("Click_SettingPopoup");
    Tap("download");
    Look("DownloadPopup");
    Tap("Click_DownLoad");
    // A download throws the game back to the title, and the restored save is seen only after
    // entering again. "young" stands on street 1 and "rich" on street 4, so the street tells which
    // of the two is being played.
    WaitUntil([&] { return Scene() == "Title"; });
    Tap("SceneLoad");
    WaitUntil([&] { return Scene() == "Game"; });
    Wait(1);

    EXPECT_EQ(Street(), 4);
    EXPECT_EQ(BuildingManager::Instance().Buildings().size(), 7u);
    PopupUI::HideAllPopup();
    Tap("Click_SettingPopoup");
    Wait(1);
    // After a download the button rests, with a countdown that has just dropped below an hour.
    EXPECT_FALSE(CanTap("download"));
    EXPECT_THAT(Text("download/time"), StartsWith("59:"));
}

TEST_F(OfficeScreens, TheReviewIsOfferedUntilTheStoreWasOpened) {
    LoadSave("young");
    // Without this key the game takes the store as not yet opened. Pressing OK changes that, so
    // the second POP_Review must show nothing.
    Prefs::DeleteKey(Config::SAVE_REVIEW_WEB_VIEW);
    EnterGame();
    GameUI::Instance()->POP_Review();
    Look("ReviewPopup");
    Tap("Click_OkBtn");
    EXPECT_THAT(Desktop::LastLink(), StartsWith("https://"));
    GameUI::Instance()->POP_Review();
    EXPECT_THAT(Popups(), IsEmpty());

    GameUI::Instance()->ChangeRanking(2, 1);
    Look("RankUpPopup");
    Tap("RankUpPopup/ok");
    // With no popup left to close, the back key asks whether to quit.
    PressBack();
    Look("QuitPopup");
    Tap("QuitPopup/no");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(OfficeScreens, OnlyASliderDrawnToTheEndWakesTheGame) {
    LoadSave("young");
    Prefs::SetInt(Config::SAVE_SLEEP_MODE_KEY, 1);
    EnterGame();
    WaitUntil([&] { return Shows("Slide to wake"); }, 200);
    Look("SleepModePopup");
    // Ending at x = 500 is too short and the game sleeps on; the same draw to 560 wakes it. The
    // back key in between must neither wake the game nor close a popup underneath.
    Drag({110, 898}, {500, 898});
    EXPECT_TRUE(GameUI::Instance()->IsSleepMode);
    const auto beneath = Popups();
    PressBack();
    EXPECT_EQ(Popups(), beneath);
    Drag({110, 898}, {560, 898});
    EXPECT_FALSE(GameUI::Instance()->IsSleepMode || Shows("Slide to wake"));
}

TEST_F(OfficeScreens, TheStatisticsLeadToTheLeaderboards) {
    Enter("rich");
    // The button of the developer panel must be out of reach unless its setting is on.
    EXPECT_FALSE(CanTap("Click_Open"));
    Tap("Click_PlayerInfo");
    Look("PlayerInfoPopup");
    EXPECT_THAT(Text("Row[5]/value"), StartsWith("0Day 0:0:"));
    Tap("Board[2]");
    Look("Leaderboard");
    EXPECT_FALSE(GameFacts::IsBusy() || CanTap("Board[2]"));
}

// A name too wide for its button would be set smaller than its neighbours', or on two lines.
TEST_F(OfficeScreens, TheLeaderboardsAreNamedAlikeInEveryLanguage) {
    Enter("rich");
    Tap("Click_PlayerInfo");
    Wait(1);
    for (int index = 0; index < kLanguageCount; ++index) {
        const auto language = static_cast<LangType>(index);
        LangPack::ChangeLangType(language);
        Wait(0.1);
        std::vector<float> heights;
        for (const SeenLabel& label : VisibleLabels()) {
            if (label.path.find("/boards/") != std::string::npos) heights.push_back(label.rect.Size().y);
        }
        // Has to be an ASSERT: front() on the next line needs at least one height.
        ASSERT_EQ(heights.size(), 3) << NameOf(language);
        EXPECT_THAT(heights, testing::Each(testing::FloatNear(heights.front(), 1))) << NameOf(language);
        if (language == LangType::GER) Shot("PlayerInfoPopup-GER");
    }
}

TEST_F(OfficeScreens, TheDeveloperPanelMovesOnAndWipes) {
    // Set before entering, since the panel's button is looked for as soon as the street is there.
    Settings::Set("developer_panel", true);
    Enter("young");
    Tap("Click_Open");
    Tap("Click_Dia");
    Tap("Click_fps");
    Look("DeveloperPanel");
    EXPECT_EQ(Purse().Diamond(), 240);
    Tap("Click_Management");
    Wait(1);
    PressBack();
    Tap("NextStreetForeMove");
    WaitUntil([&] { return !Popups().empty(); });
    EXPECT_EQ(Street(), 2);

    PopupUI::HideAllPopup();
    Tap("Click_Open");
    Tap("Click_InitPrefs");
    // Both keys must be gone for this to hold, not just one of them.
    EXPECT_FALSE(Prefs::HasKey(Config::SAVE_GOLD_KEY) || Prefs::HasKey(Config::SAVE_STREET_KEY));
}

}  // namespace
