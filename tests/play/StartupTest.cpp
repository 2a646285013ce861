#include "foundation/Config.h"
#include "player/VLUser.h"
#include "tests/support/PlayTest.h"
#include "ui/localisation/LangPack.h"

using testing::Contains;
using testing::Not;

namespace {

class Startup : public PlayTest {
protected:
    void LeaveTitle() {
        Start();
        WaitUntil([this] { return !Texts("prompt").empty(); });
        Tap("SceneLoad");
        Wait(0.5);
        Tap("SceneLoad");
        EXPECT_EQ(Scene(), "Title");
        WaitUntil([this] { return Scene() != "Title"; }, 0.6);
    }
    // Labels come from back to front.
    static Rect FrontCaption() {
        Rect front;
        for (const SeenLabel& label : VisibleLabels()) {
            if (label.path.ends_with("/caption")) front = label.rect;
        }
        return front;
    }
    void TurnPage() {
        Tap("Click_NextPage");
        Wait(0.6);
    }
};

TEST_F(Startup, TheStoryIsToldPageByPageAndOnlyOnce) {
    EarlierRun([this] {
        LeaveTitle();
        EXPECT_THAT(Events(), Contains("first_play"));
        Tap("Click_NextPage");
        Tap("Click_SkipBtn");
        Wait(2);
        ASSERT_EQ(Scene(), "Synop") << "taps during the fade are ignored";

        std::vector<Rect> captions;
        for (int page = 1; page <= 6; ++page) {
            EXPECT_EQ(Texts("caption").size(), page % 2 ? 1u : 2u);
            EXPECT_EQ(Texts("caption").back(), LangPack::Get(Format("SynopUI_Page_{0}", page)));
            // A page fills the screen: its words stand at its foot, and the next page of the set covers it.
            captions.push_back(FrontCaption());
            EXPECT_GT(captions.back().Centre().y, 1136 * 0.7) << page;
            if (page % 2 == 0) {
                EXPECT_TRUE(captions.back().Overlaps(captions.end()[-2])) << page;
            }
            // Each text must fit in every language, ending with English again.
            for (int language : {0, 2, 3, 4, 5, 6, 7, 1}) {
                LangPack::ChangeLangType(static_cast<LangType>(language));
                VisibleLabels();
            }
            TurnPage();
        }
        EXPECT_TRUE(Shows("The key is yours"));
        TurnPage();
        WaitUntil([this] { return Prefs::GetInt(Config::SAVE_FIRST_ENTER_GAME_KEY) == 1; });
        // As if the first tutorial were over: leaving before that starts the game afresh.
        VLUser::tutorialIsFirst = false;
    });
    LeaveTitle();
    EXPECT_EQ(Scene(), "Game");
}

TEST_F(Startup, AnInterruptedFirstPlayStartsOverWithTheStoryWhichCanBeSkipped) {
    EarlierRun([this] {
        EnterGame();
        Wait(2);
        VLUser::tutorialIsFirst = true;
    });
    EXPECT_THAT(Prefs::All(), testing::ElementsAre(testing::Key(Config::SAVE_FIRST_TITLE)));
    LeaveTitle();
    Wait(1.1);
    ASSERT_EQ(Scene(), "Synop");
    EXPECT_THAT(Events(), Not(Contains("first_play")));
    Tap("Click_SkipBtn");
    WaitUntil([this] { return Scene() == "Game"; }, 1.1);
}

}  // namespace
