/*
 * Checks that toasts, popups and the busy indicator keep out of each other's way, all in an
 * otherwise empty scene. Popups are opened through OpenPopup, which returns after they have had
 * time to appear, and toasts through the one AlertManager. What is on top shows in the texts, in
 * the list of open popups and in the targets a tap can reach.
 */
#include "engine/base/Time.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scenes.h"
#include "player/VLUser.h"
#include "tests/support/PlayTest.h"
#include "ui/alerts/AlertManager.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/localisation/LangPack.h"
#include "ui/popups/PopupUI.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Alerts : public PlayTest {
protected:
    Alerts() { Start("Empty"); }

    static AlertManager& Toasts() { return *AlertManager::Instance(); }
    PopupUI& OpenPopup(Action cancel = {}) {
        PopupUI* popup = PopupUI::ShowPopup(PopupType::iOSADPopup, nullptr, nullptr, std::move(cancel));
        Wait(0.4);
        return *popup;
    }
};

TEST_F(Alerts, AToastLiesAboveTheTopPopupAndDropsASecondOne) {
    OpenPopup();
    OpenPopup();
    Toasts().ShowErrorWarningText("first");
    EXPECT_EQ(Toasts().GetNode().Get<Panel>()->SortingOrder(), 220);
    Wait(0.5);
    Toasts().ShowErrorWarningText("second");

    // While time stands still the toast does not run out, so the five seconds show that the second
    // text neither replaces the first nor ends it. Afterwards it must not appear late either,
    // while a third one is accepted.
    Time::SetScale(0);
    Wait(5);
    EXPECT_EQ(Text("Toast/text"), "first");
    Time::SetScale(1);
    WaitUntil([] { return !Toasts().IsShowBox(); }, 2);
    EXPECT_FALSE(Shows("second"));
    Toasts().ShowErrorWarningText("third");
    WaitUntil([this] { return Shows("third"); });
}

TEST_F(Alerts, EveryToastHasATextThatFitsInEveryLanguage) {
    VLUser::LoadStaticDatas();
    const auto read = [this] {
        Wait(0.5);
        // A key name or a brace in the text betrays a missing translation or a placeholder that
        // was not filled in.
        EXPECT_THAT(Text("Toast/text"), testing::Not(testing::ContainsRegex("AlertManager|Desc|[{]")));
        // The next toast would be dropped while this one still shows.
        WaitUntil([] { return !Toasts().IsShowBox(); });
    };
    for (int language = 0; language < static_cast<int>(LangType::OutOfIndex); ++language) {
        LangPack::ChangeLangType(static_cast<LangType>(language));
        for (int kind = 0; kind < static_cast<int>(AlertManager::WaringType::None); ++kind) {
            Toasts().ShowWarningText(static_cast<AlertManager::WaringType>(kind));
            read();
        }
        for (int kind = 0; kind < EnumCount<AlertManager::NomalType>(); ++kind) {
            Toasts().ShowLangNomalText(static_cast<AlertManager::NomalType>(kind));
            read();
        }
        for (const auto kind : {AlertManager::NoticeType::BuildingSlot, AlertManager::NoticeType::Award}) {
            Toasts().ShowNoticeText(kind, nullptr, 7);
            read();
        }
    }
}

TEST_F(Alerts, TheBusyIndicatorBlocksEverythingUntilEachShowHasItsHide) {
    CommonIndicatorManager::Show();
    CommonIndicatorManager::Show();
    OpenPopup();
    // One of the two shows is still open, so the back key must not reach the popup.
    CommonIndicatorManager::Hide(1);
    PressBack();
    EXPECT_THAT(ReachableTargets(), IsEmpty());
    EXPECT_THAT(Popups(), ElementsAre("iOSADPopup"));

    // Five is more than the one show still open. The surplus must not be carried over, or the
    // single Show at the end would not block.
    CommonIndicatorManager::Hide(5);
    EXPECT_THAT(ReachableTargets(), testing::Not(IsEmpty()));

    Scenes::Load("Empty");
    Wait(0.1);
    OpenPopup();
    CommonIndicatorManager::Show();
    EXPECT_THAT(ReachableTargets(), IsEmpty());
}

TEST_F(Alerts, TheBackKeyCancelsTheTopPopupIfThatAllowsIt) {
    Time::SetScale(0);
    std::string cancelled;
    // The lower popup refuses the back key. The first press cancels the upper one, and the second
    // finds the lower one and leaves it open, all with time stopped.
    OpenPopup([&] { cancelled += "lower"; }).isAndroidBackButtonClose = false;
    OpenPopup([&] { cancelled += "upper"; });
    PressBack();
    PressBack();
    EXPECT_EQ(cancelled, "upper");
    EXPECT_THAT(Popups(), ElementsAre("iOSADPopup"));
}

}  // namespace
