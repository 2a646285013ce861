/*
 * Plays the tutorial chains through the game's own screens, by looking for what can be tapped and
 * tapping it, and checks where each chain leads. Follow drives a running chain: it puts every
 * newly reached step through the checks of light, pointer and stray tap, then taps the target, and
 * returns the step numbers for the tests to compare. The tests differ mainly in the preferences
 * they set, which has to happen before the game is entered, and in what they do to set a chain
 * off. Step numbers count from one, the children of the "steps" node from zero.
 */
#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/tutorial/TutorialManager.h"
#include "screens/street/hud/GameUI.h"
#include "tests/support/PlayTest.h"
#include "ui/popups/PopupUI.h"
#include "world/buildings/BuildingManager.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/office/MyOfficeBoxAwardManager.h"
#include "world/streets/StreetManager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Tutorial : public PlayTest {
protected:
    static int Step() { return TutorialManager::Instance()->TutorialIndex(); }

    // A player past the first play, who has seen none of the later chains.
    void EnterAfterFirstPlay(const std::string& save) {
        LoadSave(save);
        // Comes after LoadSave, which could bring the key back, and before EnterGame, so that the
        // game starts without it.
        Prefs::DeleteKey(Config::SAVE_TUTORIAL_KEY);
        EnterGame();
        Wait(1);
    }

    // Taps the one thing that can be tapped until the chain is over, and gives the steps that it went through.
    std::vector<int> Follow(const std::string& shots = {}) {
        // A chain may begin some frames after what sets it off. Without this wait the loop could
        // find the flag still down and return no steps at all.
        WaitUntil([] { return TutorialManager::IsTutorial; });
        std::vector<int> steps;
        // The bound of 500 rounds ends the loop on a chain that is stuck. Rounds that find nothing
        // to tap count towards it as well.
        for (int taps = 0; TutorialManager::IsTutorial && taps < 500; ++taps) {
            const auto targets = ReachableTargets();
            if (targets.empty()) {
                Wait(0.2);
                continue;
            }
            // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT.
            // After a failure the loop goes on with the first target.
            EXPECT_EQ(targets.size(), 1u) << "step " << Step();
            // A step that takes several taps is listed once: taps on 19, 19 and 20 give the list
            // 19, 20. A step that came back after another one would be listed again.
            if (steps.empty() || steps.back() != Step()) {
                steps.push_back(Step());
                Wait(3);
                // The targets are looked up again, since those found above were measured before
                // the wait and may have moved meanwhile.
                ExpectLightOnItsTarget(ReachableTargets().front());
                ExpectPointerWhole();
                ExpectAStrayTapIgnored(ReachableTargets().front());
                if (!shots.empty()) Shot(shots + std::to_string(Step()));
            }
            Tap(ReachableTargets().front().point);
            Wait(0.05);
        }
        return steps;
    }

    // A tap beside the one target leaves the step as it is. Only the step that wants the street tapped takes the
    // whole screen.
    void ExpectAStrayTapIgnored(const SeenTarget& target) {
        constexpr int kTouchGaugeStep = 2;
        constexpr float kInset = 20;
        const Vec2 screen = Screen::Size();
        // Only the first corner that lies outside the target is tapped. On a screen of 640 by 1136
        // the candidates are (20, 20), (620, 1116) and (20, 1116).
        for (const Vec2 corner : {Vec2{kInset}, screen - kInset, Vec2{kInset, screen.y - kInset}}) {
            if (target.rect.Contains(corner)) continue;
            const int step = Step();
            Tap(corner);
            Wait(0.5);
            EXPECT_TRUE(TutorialManager::IsTutorial && Step() == step) << "a stray tap moved step " << step << " on";
            return;
        }
        // Reached only when the target holds all three corners, so that there is no place left for
        // a stray tap.
        EXPECT_EQ(Step(), kTouchGaugeStep) << "the target of step " << Step() << " covers the screen";
    }

    // A finger whose target is missing or out of sight falls back to the middle of the screen.
    static void ExpectLightOnItsTarget(const SeenTarget& target) {
        // Targets with another handler are not pointed at by the light, so this check passes over
        // them.
        if (target.handler != "Click_TouchFingerTutorial") return;
        Node* step = Node::Root().Find("steps")->Child(Step() - 1);
        const Vec2 light = step->Find("light")->Position();
        // Positions count from the middle of the screen, so a light that fell back to it stands at
        // zero.
        EXPECT_NE(light, Vec2(0)) << "step " << Step();
        // Light and speech are both found under the step, so their difference gives the light as
        // seen from the speech, which is where the highlight's box is compared with it.
        const Vec2 fromSpeech = light - step->Find("speech")->Position();
        EXPECT_FALSE(step->Find("speech/highlight")->Box().Contains(fromSpeech)) << "the words cover step " << Step();
    }

    // The frame around the light and the finger that points into it are drawn whole, even for a target at the edge of
    // the screen.
    static void ExpectPointerWhole() {
        Node* step = Node::Root().Find("steps")->Child(Step() - 1);
        Node* light = step->Find("light");
        // Leads from the root's space into the step's. A drawn box goes from its node to the root
        // and then through this, so that scales and offsets on the way are counted before it is
        // held against the step's box.
        const Affine toStep = step->ToRoot().Inverse().value();
        const Rect screen = step->Box();
        const auto expectOnScreen = [&](const Node& node, const Rect& drawn, std::string_view what) {
            const Rect rect = toStep(node.ToRoot()(drawn));
            // Two opposite corners are enough, because both rectangles are parallel to the axes.
            EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max))
                << what << " of step " << Step() << " reaches " << rect.min.x << "," << rect.min.y << " to "
                << rect.max.x << "," << rect.max.y << " of a screen up to " << screen.max.x << "," << screen.max.y;
        };
        // A step may have no frame, or one that is switched off. The finger below, in contrast,
        // must exist with its skeleton in every step, and only its being active is asked.
        if (const Node* frame = light->Find("frame"); frame && frame->IsActiveInTree()) {
            expectOnScreen(*frame, frame->Box(), "the frame");
        }
        const Skeleton& finger = *light->Find("finger")->Get<Skeleton>();
        if (finger.GetNode().IsActiveInTree()) expectOnScreen(finger.GetNode(), finger.PoseBounds(), "the finger");
    }
};

// The parameter is the width and the height of the screen.
class FirstPlay : public Tutorial, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FirstPlay, LeadsFromAnEmptySaveToItsReward) {
    UseScreenSize({GetParam().first, GetParam().second});
    EnterGame();
    // The height goes into the names of the shots, as in "Tutorial1136-1", so the shapes need
    // different heights or they would share names.
    EXPECT_EQ(Follow("Tutorial" + std::to_string(GetParam().second) + "-").size(), 16u);

    EXPECT_EQ(Prefs::GetInt(Config::SAVE_TUTORIAL_FIRST), 0);
    EXPECT_EQ(BuildingManager::Instance().Buildings().front()->BuildingLevel(), 1);
    EXPECT_EQ(LandScapeManager::Instance().EquipLandScape().size(), 1u);
    EXPECT_THAT(Events(), Contains("complete_tuto").Times(1));
    EXPECT_THAT(Popups(), ElementsAre("AttendancePopup", "RewardPopup"));
    EXPECT_GT(Wealth::Instance().Diamond(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstPlay,
                         testing::Values(std::pair(640, 1136), std::pair(640, 1400), std::pair(1400, 900)));

TEST_F(Tutorial, ANewPlotLeadsToTheBuildList) {
    LoadSave("rich");
    Prefs::SetString(Config::SAVE_BUILDING_SLOT_KEY, "1/1");
    Prefs::DeleteKey(Config::SAVE_TUTORIAL_KEY);
    Stored::SetInt64(Config::SAVE_GOLD_KEY, 0);
    EnterGame();
    while (Popups().empty()) VLUser::Instance().AddBuildingSlot(BuildingSlotLocateDir::Bottom);
    // The loop above adds plots until one of them raises a popup, however many that takes.
    // PressBack then closes that popup before the chain is followed.
    Wait(1);
    PressBack();
    EXPECT_THAT(Follow("Tutorial-"), ElementsAre(17));
    EXPECT_THAT(Popups(), ElementsAre("BuildingPopup"));
}

TEST_F(Tutorial, TooLittleGoldIsExplainedOnceAndWhatFallsDueMeanwhileWaits) {
    EnterAfterFirstPlay("young");
    Tap("Click_SettingPopoup");
    GameUI::Instance()->POP_GoldLack();
    // No popup tells of the missing gold. The chain followed below, steps 22 and 23, does it
    // instead.
    EXPECT_THAT(Popups(), IsEmpty());

    PressBack();
    // Two absences and the request for another chain arrive before the gold chain has been
    // followed. None of them opens a popup or adds a step, and a single popup for the time away is
    // left for the end.
    for (int i = 0; i < 2; ++i) StayAway(TimeSpan::FromHours(1));
    TutorialManager::DoTutorialTypes(TutorialType::BulidingSlot);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Follow("Tutorial-"), ElementsAre(22, 23));
    EXPECT_THAT(Popups(), ElementsAre("OfflineRewardPopup"));

    GameUI::Instance()->POP_GoldLack();
    EXPECT_FALSE(TutorialManager::IsTutorial);
}

TEST_F(Tutorial, TheFirstMoveBuysTheStreetAndLaterOnesOnlyOpenTheMap) {
    EnterAfterFirstPlay("rich");
    StreetManager& streets = StreetManager::Instance();
    // Fills six slots in each of the two rows, twelve buildings in all.
    for (const auto row : {BuildingSlotLocateDir::Bottom, BuildingSlotLocateDir::Top}) {
        for (int slot = 0; slot < 6; ++slot) BuildingManager::Instance().AddBuilding(1, slot, row, true);
    }
    Tap("Click_SettingPopoup");
    // The gold for the move arrives while the settings are open. The chain holds back until
    // PressBack closes them.
    Wealth::Instance().AddGold(streets.GetNeedValue());
    Wait(1);
    EXPECT_FALSE(TutorialManager::IsTutorial);
    PressBack();
    EXPECT_THAT(Follow("Tutorial-"), ElementsAre(19, 20, 21));
    // The test for an empty list has to come first, since front() needs an element.
    WaitUntil([&] { return !Popups().empty() && Popups().front() == "StreetOpenPopup"; });
    EXPECT_EQ(streets.SelectStreet()->Id(), 5);

    Wait(1);
    PopupUI::HideAllPopup();
    // The price is asked for again after the move, so that the gold fits what the street reached
    // now demands.
    Wealth::Instance().SetGold(streets.GetNeedValue());
    TutorialManager::DoTutorialTypes(TutorialType::StreetMove);
    EXPECT_THAT(Follow("Tutorial-"), ElementsAre(24, 25));
    EXPECT_THAT(Popups(), ElementsAre("StreetMapPopup"));
    EXPECT_TRUE(TutorialManager::IsNextstreet);
}

TEST_F(Tutorial, AFirstPlayCutShortWithoutItsWipeGivesTheFirstLandscapeOnlyOnce) {
    // What a first play that crashed leaves behind: the flag, and the landscape that its start gave.
    Prefs::SetInt(Config::SAVE_FIRST_TITLE, 1);
    Prefs::SetInt(Config::SAVE_FIRST_ENTER_GAME_KEY, 1);
    Prefs::SetInt(Config::SAVE_TUTORIAL_FIRST, 1);
    Prefs::SetString(Config::SAVE_LANDSCAPE_KEY, R"([{"ID":1,"EnchantLevel":1,"LandSlotIndex":-1,"CurrentCount":0}])");
    Start("Game");
    Wait(1);
    ASSERT_TRUE(TutorialManager::IsTutorial);
    const auto& owned = LandScapeManager::Instance().LandScapes();
    ASSERT_EQ(owned.size(), 1u);
    // A landscape given twice would show either as a second entry, which the line above rules out,
    // or as a piece added to the first.
    EXPECT_EQ(owned.front().CurrentPieceCount(), 0);
}

TEST_F(Tutorial, ADamagedFlagNeverBringsBackTheFirstPlayAndItsWipe) {
    LoadSave("rich");
    Prefs::SetString(Config::SAVE_TUTORIAL_FIRST, "?");
    EnterGame();
    // Coming back to the game is tried as well as entering it, so that neither path takes the
    // unreadable flag for a first play.
    StayAway(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(TutorialManager::IsTutorial || VLUser::tutorialIsFirst);
}

TEST_F(Tutorial, ReplayingTheStoryReturnsToAGameThatIsNotBusyAndCountsNoTimeAway) {
    EnterAfterFirstPlay("young");
    // An hour of play since the last pause, whose boxes have all been opened.
    StayAway(TimeSpan::FromSeconds(1));
    Script("clock 2031-03-05 10:50:00");
    Wait(1);
    // Once the loop below has emptied the boxes, a box found after the story can only come from
    // the story's time or the hour before it being counted as time away.
    auto& office = MyOfficeBoxAwardManager::Instance();
    while (office.CurrentBoxCount() > 0) office.OnReward();
    Tap("Click_SettingPopoup");
    Tap("story");
    Wait(1);
    Shot("SynopsisPopup");
    Tap("Click_SceneChange");
    WaitUntil([&] { return Scene() == "Synop"; });
    Wait(2);
    Tap("Click_SkipBtn");
    WaitUntil([&] { return Scene() == "Game"; });
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(office.CurrentBoxCount(), 0);
    // The quit question appears only if the game takes the back key again, which shows that
    // nothing left over from the story still holds it.
    PressBack();
    EXPECT_THAT(Popups(), ElementsAre("QuitPopup"));
}

}  // namespace
