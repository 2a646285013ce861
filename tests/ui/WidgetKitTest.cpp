/*
 * Exercises the small reusable widgets in one test scene by tapping, waiting and then reading what
 * the nodes show. Tests of stored settings make their changes inside EarlierRun and open the scene
 * again afterwards, so what they then see must have been saved. Most waits are chosen just before
 * or just after the moment at which a widget should change.
 */
#include "engine/base/Time.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"
#include "foundation/PrefsManager.h"
#include "foundation/Util.h"
#include "player/VLUser.h"
#include "screens/street/MoveButton.h"
#include "tests/support/PlayTest.h"
#include "ui/toggles/CheckBoxTools.h"
#include "ui/toggles/ToggleBtn.h"
#include "ui/widgets/AlignTools.h"
#include "ui/widgets/PreviewIcon.h"
#include "ui/widgets/TabButton.h"
#include "ui/widgets/TimerUI.h"
#include "ui/widgets/Typewriter.h"
#include "world/buildings/BuildingTable.h"

using testing::Each;
using testing::ElementsAre;

namespace {

// Gives the tab a constructor without arguments, since TabButton wants its type, and is registered
// so that it can be created as a component.
class PlainTab final : public TabButton {
public:
    PlainTab() : TabButton(TabType::Shop) {}
};
REGISTER_COMPONENT(PlainTab, TabButton);

class WidgetKit : public PlayTest {
protected:
    // Both forms dereference what they find, so the path, and the component asked for, must exist
    // in the open scene.
    static Node& At(std::string_view path) { return *Node::Root().Find(path); }
    template <class T>
    static T& At(std::string_view path) {
        return *At(path).Get<T>();
    }

    void Open() { Start("Widgets"); }
    // Works on the toggles of the open scene, so it comes after Open. The tests load the sleep
    // setting before it as well.
    void InitToggles() {
        for (ToggleBtn* toggle : At("toggles").GetAllBelow<ToggleBtn>()) toggle->InitToggleBtn();
    }
};

TEST_F(WidgetKit, ATabClickMovesOnlyItsOwnGroup) {
    Open();
    const auto lit = [] {
        return std::vector{At("tabs").Child(0)->Find("on")->IsActive(), At("tabs").Child(1)->Find("on")->IsActive()};
    };
    EXPECT_THAT(lit(), ElementsAre(true, false));
    // A language button sits outside the tab group, so pressing it changes the tints of the
    // language buttons and leaves the lit tab alone.
    Tap("english");
    EXPECT_THAT(lit(), ElementsAre(true, false));
    EXPECT_EQ(At<Sprite>("english/tint").GetColor(), Util::OrangeColor);
    EXPECT_EQ(At<Sprite>("korean/tint").GetColor(), Util::GrayColor);
    Tap("tab[1]");
    EXPECT_THAT(lit(), ElementsAre(false, true));
}

TEST_F(WidgetKit, ALanguageChangesEveryLabelAtOnceAndSurvivesARestart) {
    EarlierRun([this] {
        Open();
        EXPECT_THAT(Texts("tab/label"), ElementsAre("Skip", "Skip"));
        Tap("korean");
        EXPECT_THAT(Texts("tab/label"), ElementsAre("건너뛰기", "건너뛰기"));
        // The name of a language is not translated along with the other labels.
        EXPECT_EQ(Text("english/label"), "English");
    });
    Open();
    EXPECT_THAT(Texts("tab/label"), ElementsAre("건너뛰기", "건너뛰기"));
}

TEST_F(WidgetKit, TogglesStoreTheirSwitches) {
    EarlierRun([this] {
        Open();
        VLUser::Instance().LoadSleepModeEnabled();
        InitToggles();
        EXPECT_EQ(At<Sprite>("music/icon").PictureName(), "icon_setting_bgm_on");
        // Three of the four toggles are pressed, and after the restart three frames are gray and
        // one is still yellow.
        for (const char* toggle : {"music", "push", "sleep"}) Tap(toggle);
    });
    Open();
    VLUser::Instance().LoadSleepModeEnabled();
    InitToggles();
    std::vector<std::string> frames;
    for (Node* toggle : At("toggles").Children()) frames.push_back(toggle->Get<Sprite>()->PictureName());
    EXPECT_THAT(frames, ElementsAre("btn_gray", "btn_yellow", "btn_gray", "btn_gray"));
    EXPECT_FALSE(PrefsManager::IsOnMusic());
    EXPECT_EQ(At<Sprite>("push/icon").PictureName(), "icon_setting_push_off");
}

TEST_F(WidgetKit, ACheckBoxReportsOnlyAChange) {
    Open();
    CheckBoxTools& group = At<CheckBoxTools>("choice");
    EXPECT_EQ(group.GetIndex(), 1);
    std::vector<int> chosen;
    group.SelectCallback = [&](int index) { chosen.push_back(index); };
    // The box at index 1 is already chosen, so the first press changes nothing. The second reports
    // 0 and the third repeats it, which leaves a single report.
    for (const char* box : {"second", "first", "first"}) Tap(box);
    EXPECT_THAT(chosen, ElementsAre(0));
    EXPECT_TRUE(At("first/tick").IsActive());
    EXPECT_FALSE(At("second/tick").IsActive());
}

TEST_F(WidgetKit, ACountdownFinishesOnceAndNeedsAResetToRunAgain) {
    Open();
    TimerUI& timer = At<TimerUI>("timer");
    int finishes = 0;
    timer.setFinishedCallback([&] { ++finishes; });
    // After half a second 3700.4 seconds are left, that is 61 minutes and 40 seconds. The text
    // drops the full hour and the fraction, which gives 01:40.
    timer.startTimer(3700.9f);
    Wait(0.5);
    EXPECT_EQ(Text("time"), "01:40");

    // Starting while the long countdown runs replaces it. The two paused seconds do not count, so
    // it is unfinished 0.9 seconds after resuming and finished after 1.1.
    timer.startTimer(1);
    timer.pauseTimer();
    Wait(2);
    timer.resumeTimer();
    Wait(0.9);
    EXPECT_EQ(finishes, 0);
    Wait(0.2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Text("time"), "00:00");

    // A finished countdown ignores a new start until Reset is called, so the number of finishes
    // stays at one here.
    timer.startTimer(1);
    Wait(2);
    EXPECT_EQ(finishes, 1);
    timer.Reset();
    timer.startTimer(1);
    Wait(2);
    EXPECT_EQ(finishes, 2);
}

TEST_F(WidgetKit, ACountdownToADateFollowsTheClockAndEndsASecondLate) {
    Open();
    TimerUI& timer = At<TimerUI>("timer");
    // With scaled time at rest, the countdown can move only by the wall clock.
    Time::SetScale(0);
    timer.setTextType(TimerUI::TextType::HHMM);
    // 3662 seconds are one hour, one minute and two seconds; one second later the text still reads
    // 01 : 01.
    timer.startTimer(WallClock::Now().AddSeconds(3662));
    Wait(1);
    EXPECT_EQ(Text("time"), "01 : 01");
    // The date is reached now, yet the timer plays on for one more second: still running after
    // 0.9, stopped after 1.1.
    WallClock::Advance(TimeSpan::FromSeconds(3661));
    Wait(0.9);
    EXPECT_TRUE(timer.isPlay());
    Wait(0.2);
    EXPECT_FALSE(timer.isPlay());
    EXPECT_EQ(Text("time"), "00 : 00");
}

TEST_F(WidgetKit, AlignmentPacksTheActiveItems) {
    Open();
    // The sprite measures 40 by 10 after scaling and the label counts as 60 by 20. The inactive
    // item, though 500 wide, takes no room.
    const Layout layout("Row", R"(<Node><AlignTools AlignItems="#./*" alignVerticle="true"/>
        <Sprite sprite="white" size="20 5" scale="2"><AlignItem/></Sprite>
        <Node x="7" active="false"><AlignItem Type="Fixed" FixedSize="500"/></Node>
        <Label text="i" fontSize="8"><AlignItem Type="Label" FixedSize="60 20"/></Label></Node>)");
    Node& row = layout.Instantiate(nullptr);
    const auto places = [&] { return std::vector{row.Child(0)->Position(), row.Child(2)->Position()}; };
    Wait(0.02);
    // With a gap of 30 the second centre lies at 40 + 30 + 30 = 100 across and 10 + 30 + 10 = 50
    // along the other axis.
    EXPECT_THAT(places(), ElementsAre(Vec2(20, 5), Vec2(100, 50)));
    row.Get<AlignTools>()->BeforeSetAllign(AlignTools::Align::Right, 30);
    // The whole row is 40 + 30 + 60 = 130 wide and now ends at zero, so each x moves by -130. The
    // height of 60 moves each y by -60.
    EXPECT_THAT(places(), ElementsAre(Vec2(-110, -55), Vec2(-30, -10)));
    row.Get<AlignTools>()->BeforeSetAllign(AlignTools::Align::Center, 30);

    // Switching the row off and on must keep the centred setting, which places the items half the
    // total size back, by -65 and -30.
    row.SetActive(false);
    row.SetActive(true);
    Wait(0.02);
    EXPECT_THAT(places(), ElementsAre(Vec2(-45, -25), Vec2(35, 20)));
    EXPECT_EQ(row.Child(1)->Position().x, 7);
}

TEST_F(WidgetKit, ATypewriterRevealsWholeCharacters) {
    Open();
    int finishes = 0;
    const auto count = [&] { ++finishes; };
    // With 0 as the last argument one character appears per frame, so two frames show two whole
    // characters, whatever their length in bytes.
    At<Typewriter>("typed").Show("é한ab", count, 0);
    Wait(2.0 / Driver::kFramesPerSecond);
    EXPECT_EQ(Text("typed"), "é한");
    // Shows the rest at once; waiting on must not call the finish action a second time.
    At<Typewriter>("typed").Skip();
    Wait(1);
    EXPECT_EQ(Text("typed"), "é한ab");
    EXPECT_EQ(finishes, 1);
}

TEST_F(WidgetKit, TheFrameRateIsANumberBeforeAnyFrameAndAfterTimeStoodStill) {
    Open();
    EXPECT_EQ(Text("rate"), "0.0 FPS");
    Wait(1);
    EXPECT_EQ(Text("rate"), "60.0 FPS");
    // Frames in which scaled time stands still could lead to a division by zero. The pattern
    // accepts digits and dots only, so "inf" or "nan" would fail.
    Time::SetScale(0);
    Wait(0.1);
    Time::SetScale(1);
    Wait(0.4);
    EXPECT_THAT(Text("rate"), testing::MatchesRegex("[0-9.]+ FPS"));
}

TEST_F(WidgetKit, AMoveButtonSlidesByItsOwnWidth) {
    Open();
    MoveButton& button = At<MoveButton>("slider");
    EXPECT_EQ(At("slider").Position(), Vec2(420, -500));
    // The second visit shows that a reset leaves the button ready to slide the same way again,
    // from 420 to 300.
    for (int visit = 0; visit < 2; ++visit) {
        button.StartButtonAnimation();
        Wait(1);
        EXPECT_EQ(At("slider").Position().x, 300);
        button.PlayReverseAnimation();
        Wait(0.1);
        // Comes while the way back is still under way and puts the button at its starting place at
        // once.
        button.ResetAnimation();
        EXPECT_EQ(At("slider").Position().x, 420);
    }
}

TEST_F(WidgetKit, APreviewShowsItsGrade) {
    Open();
    // The tables have to be loaded before a building is looked up in them.
    VLUser::LoadStaticDatas();
    const auto marks = [] { return std::vector{At("preview/arrow").IsActive(), At("preview/rays").IsActive()}; };
    // The lowest grade shows neither arrow nor rays, and its second star stays off; grade 5 shows
    // both marks and has its own picture.
    At<PreviewIcon>("preview").ShowIconInfo(BuildingTable::GetData(1), 1);
    EXPECT_THAT(marks(), Each(false));
    EXPECT_FALSE(At("stars").Child(1)->IsActive());
    At<PreviewIcon>("preview").ShowIconInfo(BuildingTable::GetData(1), 5);
    EXPECT_THAT(marks(), Each(true));
    EXPECT_EQ(At<Sprite>("preview/icon").PictureName(), "icon_coffee_5");
}

}  // namespace
