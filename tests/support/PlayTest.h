#pragma once

#include <gmock/gmock.h>

#include "engine/base/Prefs.h"
#include "platform/Files.h"
#include "tests/support/Environment.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameFacts.h"
#include "tools/driver/Inspection.h"

// Plays the real game on a save of its own, and fails on any problem that a player would see:
//
//     TEST_F(PlayTest, ASlotCostsDiamonds) {
//         LoadSave("rich");
//         EnterGame();
//         Tap("Click_DiaSlot");
//         Tap("DiaSlotBuyPopup/buy");
//         WaitUntil([&] { return Popups().empty(); });
//         EXPECT_EQ(Text("dia/amount"), "70");
//     }
//
// A name picks nodes by the end of their path, where levels may be left out ("ShopPopup/cell[2]/price"), and targets
// also by their handler, alone or as the last level. A step that cannot be taken ends the test and says what was on the
// screen. The stored keys are read and written through `Prefs`.
class PlayTest : public testing::Test {
protected:
    static constexpr double kPatience = 10;

    PlayTest();
    void TearDown() override;

    // Runs the script tests/play/saves/<name>.txt.
    void LoadSave(const std::string& name);
    // Runs commands of the driver, and gives their answers.
    std::string Script(const std::string& commands);
    // Plays a run that came before this test's own, in another process, as a player's earlier start was. It is called
    // before `Start`, and hands on the save and the clock.
    void EarlierRun(const std::function<void()>& play);
    // Before `Start`.
    void UseScreenSize(IVec2 size);
    void UseDataFolder(const std::filesystem::path& folder);
    // Its files hide the game's own.
    void UseAssets(const std::filesystem::path& folder);

    // A scene of the game or of tests/fixtures/layouts/Scenes/; by default the splash.
    void Start(const std::string& scene = {}) { Game().Start(scene); }
    // Goes through the splash, the title and the story as a player would.
    void EnterGame();
    void Wait(double seconds) { Game().Wait(seconds); }
    void WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);
    // Pauses, lets the wall clock run and resumes.
    void StayAway(TimeSpan span);

    // Waits until exactly one such target can be reached and stands still, then taps it.
    void Tap(const std::string& name);
    void Tap(Vec2 point) { Game().Tap(point); }
    void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
    void PressBack() { Game().PressBack(); }

    bool CanTap(const std::string& name) const { return !Targets(name).empty(); }
    std::vector<SeenTarget> Targets(const std::string& name) const;
    // The text of the one visible label of that name.
    std::string Text(const std::string& name) const;
    // The texts of all visible labels of that name.
    std::vector<std::string> Texts(const std::string& name) const;
    // Whether some visible label holds these words.
    bool Shows(std::string_view words) const;
    std::string Scene() const;
    std::vector<std::string> Popups() const { return GameFacts::Popups(); }
    // These two give what has happened since they were last called.
    std::vector<std::string> Sounds() { return Game().TakeSounds(); }
    std::vector<std::string> Events();
    // Draws build/shots/<name>.png.
    std::filesystem::path Shot(const std::string& name);

    Driver& Game() { return *mDriver; }
    const std::filesystem::path& DataFolder() const { return mOptions.dataDir; }

private:
    void CloseDriver();
    void Finish();

    EnvironmentVariable mLanguage{"LANGUAGE", "en"};
    TemporaryFolder mFolder;
    Driver::Options mOptions;
    std::optional<Driver> mDriver;
};
