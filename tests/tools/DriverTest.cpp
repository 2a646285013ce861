/*
 * Plays scenes through the driver's text commands and checks the JSON answers, the stored
 * preferences and the game's clock. Ask sends one command and hands back its answer, also when the
 * command fails, while the steps of the base class serve where success is expected. Tests about
 * what one run leaves to the next put the first in EarlierRun and then start again in the test
 * itself.
 */
#include <fstream>
#include <sstream>

#include "engine/base/Json.h"
#include "engine/base/Time.h"
#include "engine/widgets/Label.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "tests/support/Folders.h"
#include "tests/support/PlayTest.h"
#include "tools/driver/Commands.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class DriverTest : public PlayTest {
protected:
    // The result of RunScript must agree with the "ok" of the answer, so each question also checks
    // that. The output is parsed as one JSON text, so a call should hold one command.
    Json Ask(const std::string& command) {
        std::istringstream script(command);
        std::ostringstream answer;
        const bool done = RunScript(Game(), script, answer);
        const Json json = Json::Parse(answer.str());
        EXPECT_EQ(json["ok"].AsBool(), done) << command;
        return json;
    }
};

}  // namespace

TEST_F(DriverTest, TheShowcaseIsDrawnWithoutProblems) {
    Start("Showcase");
    Drag({320, 740}, {320, 690}, 1);
    Wait(0.4);
    EXPECT_GT(file_size(Shot("Showcase")), 50'000u);
    EXPECT_THAT(Text("french"), HasSubstr("paient en or. Améliorez"));
}

TEST_F(DriverTest, OnlyWhatATapCanReachIsATarget) {
    Start("Showcase");
    EXPECT_THAT(Texts("row/name"), ElementsAre("Row 1", "Row 2", "Row 3"));
    EXPECT_EQ(Targets("list/Click_Count").size(), 3u);
    // The name can be read as a text, but it is no target of its own, so a tap on its path is
    // refused.
    EXPECT_FALSE(Ask("tap " + Targets("row[0]").at(0).path + "/name")["ok"].AsBool());

    Script("wheel 320 690 -50\nwait 2");
    EXPECT_FALSE(CanTap("row[0]"));
    Tap("row[7]");
    // With the tap on the row these make three, given by name, by path and by window point, and
    // the counter has to agree.
    Script("tap " + Targets("count").at(0).path + "\ntap 320 872");
    EXPECT_EQ(Text("taps"), "3");

    const Json first = Ask("screen")["targets"].AsList().front();
    EXPECT_EQ(first.Dump(), R"({"path":"Showcase/dialog/close","handler":"Click_Cover","rect":[550,41,80,84]})");
    Tap("Click_Cover");
    EXPECT_TRUE(Ask("screen")["targets"].AsList().empty());
}

TEST_F(DriverTest, PreferencesKeepTheirTypesAndTextsTheirBlanks) {
    // Just one blank after the type is a separator, so c keeps its leading, double and trailing
    // blanks. The comment and the empty line are skipped, and e leaves no trace.
    Script("# A save\n\nset a int -3\nset b float 2\nset c text  two  words \nset d text\nset e int 1\nunset e");
    EXPECT_EQ(Ask("prefs")["prefs"], Json(Json::Map{{"a", -3}, {"b", 2.0}, {"c", " two  words "}, {"d", ""}}));
}

TEST_F(DriverTest, AMalformedOrUntimelyCommandFailsAndDoesNothing) {
    // No scene has been started, so even well-formed commands such as "tap 1 2" and "pause" come
    // too early. The check after the loop shows that no refused "set" stored a part of its value.
    for (const char* command : {"dance", "set a int 1.5", "set a int 1 2", "set a long 1", "set a", "wait -1", "wait",
                                "clock 2031-02-30 00:00:00", "tap 1 2", "pause", "key home", "shot /no/such/a.png"}) {
        EXPECT_TRUE(Ask(command)["error"].IsString()) << command;
    }
    EXPECT_TRUE(Prefs::All().empty());
    EXPECT_THAT(Ask("start Nowhere")["error"].AsString(), HasSubstr("Nowhere"));
}

TEST_F(DriverTest, TheClockMovesWithTheFramesAndAloneWhilePaused) {
    Script("start Showcase\nclock 2031-12-31 23:59:00\nwait 60");
    EXPECT_EQ(Ask("state")["clock"], "2032-01-01 00:00:00");

    const int64_t frame = Time::Frame();
    // Time away moves the clock by two hours without running a frame. It also accounts for the
    // "pause;resume;" found below; the back key adds the "quit;".
    StayAway(TimeSpan::FromHours(2));
    EXPECT_EQ(Ask("state")["clock"], "2032-01-01 02:00:00");
    EXPECT_EQ(Time::Frame(), frame);

    PressBack();
    EXPECT_EQ(Prefs::GetString("life"), "pause;resume;quit;");
    EXPECT_FALSE(Ask("wait 1")["ok"].AsBool());
}

TEST_F(DriverTest, AProblemIsFoundWithoutDrawingAndToldOnce) {
    Start("Showcase");
    // Eighty wide letters overflow the label. No picture is taken, so the problem must come up in
    // the frames of the wait; the first question then empties the list.
    SetText(Node::Root().Find("taps")->Get<Label>(), std::string(80, 'W'));
    Wait(0.1);
    EXPECT_THAT(Ask("state")["problems"].Dump(), HasSubstr("does not fit"));
    EXPECT_EQ(Ask("state")["problems"].Dump(), "[]");
}

TEST_F(DriverTest, AnEarlierRunHandsOnItsSaveAndItsClock) {
    const DateTime before = WallClock::Now();
    EarlierRun([&] {
        Start("Showcase");
        Tap("count");
        Wait(30);
    });
    Start("Showcase");
    EXPECT_EQ(Text("taps"), "1");
    EXPECT_EQ(Prefs::GetString("life"), "quit;");
    // The thirty seconds passed in the earlier run's clock, not in real time, so the later run
    // must have taken that clock over.
    EXPECT_GT(WallClock::Now(), before.AddSeconds(30));
}

TEST_F(DriverTest, ThePlayerIsToldOfADamagedSave) {
    EarlierRun([&] {
        // The game quits first so that its own last write does not come after the junk. The rename
        // then swaps the whole file in one step.
        Game().Quit();
        std::ofstream(DataFolder() / "junk") << "not a database";
        rename(DataFolder() / "junk", DataFolder() / "save.db");
    });
    Start("Showcase");
    EXPECT_THAT(Game().NoticeText(), HasSubstr("last good copy"));
    Shot("DamagedSave");
    Wait(20);
    EXPECT_EQ(Game().NoticeText(), "");
}

// The same options and commands give the same run, also after another run in this process.
TEST(Driver, ARunAfterAnotherInTheSameProcessPlaysAsTheFirst) {
    const auto play = [] {
        const TemporaryFolder folder;
        Driver::Options options;
        options.dataDir = folder.Path();
        Driver driver(options);
        std::ifstream save(SourceFolder() / "tests/play/saves/young.txt");
        std::ostringstream answers;
        EXPECT_TRUE(RunScript(driver, save, answers));
        // A quit time one day back is what makes the start offer the offline reward.
        Stored::SetDate(Config::SAVE_QUIT_TIME_KEY, WallClock::Now() - TimeSpan::FromDays(1));
        driver.Start("Game");
        driver.Wait(1);
        // The popups have to be read before the quit, the preferences after it, so that they
        // include what quitting stores.
        const std::vector<std::string> popups = GameFacts::Popups();
        driver.Quit();
        return std::pair(popups, Prefs::All());
    };
    const auto first = play();
    EXPECT_THAT(first.first, testing::Contains("OfflineRewardPopup"));
    EXPECT_EQ(play(), first);
}
