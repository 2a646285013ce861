/*
 * Opens, presses, queues and closes popups while the time scale is zero, so their delays and
 * transitions have to run on unscaled time. The popups get actions that append a letter to one
 * shared string, and comparing that string shows which actions ran, how often and in which order.
 * Popups take presses or HidePopup only after a short delay, which is why the tests let time pass
 * between opening and closing.
 */
#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "player/Wealth.h"
#include "screens/street/hud/GameUI.h"
#include "tests/support/Frames.h"
#include "tests/support/PlayerFixture.h"
#include "ui/popups/PopupText.h"
#include "ui/popups/PopupUI.h"
#include "world/streets/StreetManager.h"

using testing::ElementsAre;

namespace {

// The one popup type that the game has no layout for, so that a fixture can supply a sliding one.
constexpr PopupType kSliding = PopupType::SaveDataSuccessPopup;
constexpr PopupType kPlain = PopupType::iOSADPopup;

class Popups : public PlayerFixture {
protected:
    Popups() {
        Scenes::Load("Empty");
        RunFrames(1);
        Time::SetScale(0);
    }

    // The action keeps a pointer to the fixture, so it must not run after the test ends.
    // Lower-case marks usually go to the ok action and upper-case ones to the closing action.
    Action Noting(char mark) {
        return [this, mark] { ran += mark; };
    }
    // Sends the press to a place on the screen, not to the button itself, so the popup on top at
    // that place receives it.
    static void Tap(PopupUI* popup, std::string_view button) { TapAt(popup->GetNode().Find(button)->ToRoot().origin); }
    static size_t OpenCount() { return PopupUI::popupStack().size(); }

    std::string ran;
};

TEST_F(Popups, StackAndCloseWithTheirOwnActionWhileTimeStandsStill) {
    PopupUI* lower = PopupUI::ShowPopup(kPlain, nullptr, Noting('a'), Noting('A'));
    PopupUI* upper = PopupUI::ShowPopup(kPlain, nullptr, Noting('b'), Noting('B'));
    EXPECT_THAT((std::vector{lower->LowDepth, upper->LowDepth}), ElementsAre(200, 210));

    // After 0.2 seconds HidePopup still has no effect; after 0.4 it works.
    RunSeconds(0.2f);
    PopupUI::HidePopup();
    EXPECT_EQ(OpenCount(), 2u);
    RunSeconds(0.2f);
    // Both popups share a layout, so the press aimed at the lower one lands on the upper one and
    // runs "b". HidePopup then closes the lower one with its closing action, "A".
    Tap(lower, "ok");
    PopupUI::HidePopup();
    EXPECT_EQ(ran, "bA");
}

TEST_F(Popups, APressClosesFromAQuarterSecondAfterOpening) {
    for (const auto& [frame, closes] : {std::pair{12, false}, {14, false}, {15, true}}) {
        ran.clear();
        PopupUI* popup = PopupUI::ShowPopup(kPlain, nullptr, Noting('a'), Noting('A'));
        // One frame fewer than the count, because the press stands for the last one. At sixty
        // frames a second, 15 frames make 0.25 seconds.
        RunFrames(frame - 1);
        Tap(popup, "ok");
        EXPECT_EQ(ran, closes ? "a" : "") << "pressed at frame " << frame;
        // Where the press came too early the popup is still open. This removes it without running
        // an action, so the next round starts with none.
        PopupUI::HideAllPopup();
        RunFrames(1);
    }
}

TEST_F(Popups, QueuedOnesOpenInTurn) {
    GameUI& hud = *GameUI::Instance();
    hud.POPUPShow(kPlain, nullptr, nullptr, Noting('a'));
    // The first popup opens at once and these two wait behind it, so the count in the loop stays
    // at one on each pass.
    for (const char mark : {'b', 'c'}) hud.POPUPShow(kPlain, nullptr, nullptr, Noting(mark), true, true);
    // Runs once the last queued popup has closed, hence the mark at the very end.
    PopupUI::FinishQueuePopup = Noting('!');
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(OpenCount(), 1u);
        EXPECT_TRUE(hud.IsUITouch());
        RunSeconds(0.4f);
        PopupUI::HidePopup();
    }
    EXPECT_EQ(ran, "abc!");
    EXPECT_FALSE(hud.IsUITouch());
}

TEST_F(Popups, HidingAllOrUnloadingRunsNoActionAndLeavesNoneWaiting) {
    const Action ends[] = {PopupUI::HideAllPopup, [] { Scenes::Load("Empty"); }};
    for (const Action& end : ends) {
        for (int i = 0; i < 2; ++i) PopupUI::ShowPopup(kPlain, nullptr, Noting('a'), Noting('A'));
        for (int i = 0; i < 2; ++i) PopupUI::ShowQueuePopup(kPlain, nullptr, Noting('b'), Noting('B'));
        end();
        RunFrames(1);
        // Asks for the next waiting popup. None may open, which shows that the queue was emptied
        // along with the stack.
        PopupUI::ShowQueuePopup();
        EXPECT_EQ(OpenCount(), 0u);
        EXPECT_EQ(ran, "");
    }
}

TEST_F(Popups, ASlidingOneActsOnceAndIsRemovedByItsTransition) {
    // The reference turns false when the popup is destroyed, which lets the test tell leaving the
    // stack from being removed.
    const Ref<PopupUI> popup = PopupUI::ShowPopup(kSliding, nullptr, Noting('a'), Noting('A'));
    RunSeconds(1);
    Tap(popup, "ok");
    // A second press during the closing transition must not run the action again; "a" appears
    // once, and only after the slide.
    popup->OnClickOK();
    EXPECT_FALSE(popup->TakesPresses());
    EXPECT_EQ(ran, "");
    RunSeconds(0.6f);
    EXPECT_EQ(ran, "a");
    // By now the popup has left the stack but still exists; its transition removes it later.
    EXPECT_TRUE(popup && OpenCount() == 0);
    RunSeconds(1);
    EXPECT_FALSE(popup);
}

TEST_F(Popups, APayingPressIsIgnoredWhileThePopupCouldNotClose) {
    const int price = StreetManager::Instance().DiaSlotCost();
    // Twice the price, so that a second payment would show up in the balance.
    Wealth::Instance().SetDiamond(price * 2);
    PopupUI* popup = PopupUI::ShowPopup(PopupType::DiaSlotBuyPopup, nullptr, Noting('a'), nullptr);
    RunSeconds(0.2f);
    Tap(popup, "buy");
    EXPECT_EQ(Wealth::Instance().Diamond(), price * 2);
    RunSeconds(0.2f);
    Tap(popup, "buy");
    EXPECT_EQ(Wealth::Instance().Diamond(), price);
    EXPECT_EQ(ran, "a");
}

TEST_F(Popups, TextIsTypedInWholeCharactersAndTags) {
    Node& node = Node::Create("speech");
    const Label& label = node.Add<Label>();
    PopupText& text = node.Add<PopupText>();
    text.m_EndCallback = Noting('.');
    // The first character takes two bytes and the last one three, with a colour tag between them.
    // The recorded steps must contain neither half a character nor a piece of the tag.
    text.SetText("é[FF0000]한");

    std::vector<std::string> shown;
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        // Records a text only when it differs from the one before, so the result does not depend
        // on how many frames a character takes.
        if (shown.empty() || shown.back() != label.PlainText()) shown.push_back(label.PlainText());
    }
    EXPECT_THAT(shown, ElementsAre("", "é", "é한"));
    EXPECT_EQ(ran, ".");
}

}  // namespace
