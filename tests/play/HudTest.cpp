/*
 * Plays the street's interface from the outside, by tapping buttons, letting seconds pass and
 * reading back popups, texts, sounds, events and stored values. A test that needs a special save
 * writes it before Start("Game"), because the scene takes up balances and countdowns when it
 * starts. Helpers in the fixture carry the steps that repeat: idling, watching an ad and catching
 * the bus offer. Buffs are checked on two clocks, by letting the game run and by advancing
 * WallClock, so the waits are chosen to fall just before or just after a boundary.
 */
#include "engine/base/Time.h"
#include "engine/widgets/ProgressBar.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/MarketingTable.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "scene/GameLayer.h"
#include "screens/progress/buffs/ManagementPopup.h"
#include "screens/street/hud/GameUI.h"
#include "tests/support/PlayTest.h"
#include "ui/localisation/LangPack.h"
#include "world/buildings/BuildingManager.h"
#include "world/landscapes/LandScapeManager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// A player past the first tutorial, with 25 diamonds and no popup due.
class HudTest : public PlayTest {
protected:
    HudTest() {
        LoadSave("young");
        // Has to follow LoadSave, so that this amount is the one that stands. Purchases are
        // checked against it: one costs 10 and leaves 15.
        Stored::SetInt64(Config::SAVE_CASH_KEY, 25);
    }

    // Lets the game run, and turns away what the street itself brings up meanwhile.
    void Idle(int seconds) {
        // Steps of one second keep a popup from covering the buttons for long. The popups a test
        // opened itself are closed too, so a test that watches its own popup calls Wait instead.
        for (int i = 0; i < seconds; ++i) {
            Wait(1);
            PopupUI::HideAllPopup();
        }
    }

    // Judges nothing about the outcome, so it serves for ads that pay and for ads that fail. The
    // extra half second comes after the game has stopped being busy and lets the result reach the
    // screen.
    void WatchAd(const std::string& button) {
        Tap(button);
        WaitUntil([] { return !GameFacts::IsBusy(); });
        Wait(0.5);
    }

    // The offer comes about a minute after the start, and 62 seconds leave a little room. Unlike
    // Idle, this closes no popups while it waits.
    void OpenBusOffer() {
        WaitUntil([this] { return CanTap("bus/button"); }, 62);
        Tap("bus/button");
    }

    // Reads the stored amount, not the label, which takes more than a second to count to a new
    // value.
    static int64_t Diamonds() { return Stored::GetInt64(Config::SAVE_CASH_KEY).value(); }
};

class HudShapeTest : public HudTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HudShapeTest, EveryButtonIsWithinReach) {
    // The size is set before the scene starts, so the interface is laid out for it from the
    // beginning.
    UseScreenSize({GetParam().first, GetParam().second});
    Start("Game");
    Wait(1);
    for (const char* handler :
         {"Click_PlayerInfo", "POP_BuildingBook", "Click_AttendacePOP", "POP_DecorationPopBtn", "goldEvent",
          "Click_StreetInformation", "Click_MissionBtn", "Click_MyOffice", "Click_SettingPopoup", "Click_ShopPopup",
          "Click_StarterPackage", "Click_MapPopup", "Click_DefaultZoom", "onClickGoldPlus", "onClickDiamondPlus"}) {
        EXPECT_TRUE(CanTap(handler)) << handler;
    }
    // No bus is offered this early. The check also shows that CanTap can say no to a button of
    // this interface.
    EXPECT_FALSE(CanTap("bus/button"));
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, HudShapeTest, testing::Values(std::pair(640, 1400), std::pair(1400, 900)));

TEST_F(HudTest, EachButtonOpensItsPopup) {
    // Pairs the button to tap with the popup it must open. Three of the buttons lead to the same
    // ShopPopup.
    const std::pair<const char*, const char*> buttons[] = {{"missions", "MissionPopup"},
                                                           {"attendance", "AttendancePopup"},
                                                           {"goldEvent", "GoldEventPopup"},
                                                           {"autoTouch", "AutoTouchPopup"},
                                                           {"starter", "StarterPackagePopup"},
                                                           {"tools/streetInfo", "InformationPopup"},
                                                           {"tools/guideBook", "BuildingGuideBookPopup"},
                                                           {"tools/statistics", "PlayerInfoPopup"},
                                                           {"menu/shop", "ShopPopup"},
                                                           {"menu/landscapes", "DecorationPopup"},
                                                           {"menu/map", "StreetMapPopup"},
                                                           {"menu/office", "MyOfficePopup"},
                                                           {"menu/settings", "SettingPopup"},
                                                           {"wealth/gold", "ShopPopup"},
                                                           {"wealth/dia", "ShopPopup"}};
    Start("Game");
    for (const auto& [button, popup] : buttons) {
        Tap(button);
        Wait(0.6);
        // ElementsAre wants this popup and no other, so one left over from the round before fails
        // here too.
        EXPECT_THAT(Popups(), ElementsAre(popup));
        PressBack();
        // Closing takes a while, and a popup still on its way out could cover the next button.
        WaitUntil([this] { return Popups().empty(); });
    }
    // After fifteen popups opened and closed, a count above zero would mean that one of them was
    // not taken off again.
    EXPECT_EQ(GameUI::FullScreenPopupCount(), 0);
}

TEST_F(HudTest, DuePopupsStackWithOneSound) {
    // A day since quitting makes the offline reward due, and yesterday's attendance makes today's
    // due. Both must be stored before the start.
    Stored::SetDate(Config::SAVE_QUIT_TIME_KEY, WallClock::Now() - TimeSpan::FromDays(1));
    Stored::SetDate(Config::SAVE_ATTENDANCE_KEY, WallClock::Today() - TimeSpan::FromDays(1));
    Start("Game");
    Wait(0.1);
    EXPECT_THAT(Popups(), ElementsAre("OfflineRewardPopup", "AttendancePopup"));
    // Times(1) asks for exactly one matching sound, where two popups opening together could have
    // played it twice.
    EXPECT_THAT(Sounds(), Contains(testing::EndsWith("btn_main")).Times(1));
}

// Follows one finger: down on the menu, off it and up, then down on the open street. IsUITouch
// must answer for the latest press, not for the one before.
TEST_F(HudTest, APressBelongsToTheInterfaceOnlyWhereItLandsOnIt) {
    Start("Game");
    Script("press 320 1130");
    EXPECT_TRUE(GameUI::Instance()->IsUITouch());
    // Moving away first keeps the press from clicking the menu.
    Script("move 320 900\nrelease\npress 320 540");
    EXPECT_FALSE(GameUI::Instance()->IsUITouch());

    Script("release");
    Tap("ClickOpenCloseBtn");
    Wait(0.5);
    // The same point once more, now with the tools folded away: folding must not make the street
    // count as interface.
    Script("press 320 540");
    EXPECT_FALSE(GameUI::Instance()->IsUITouch());
    EXPECT_FALSE(CanTap("tools/zoom"));
}

TEST_F(HudTest, BalancesCountToTheirNewValue) {
    Start("Game");
    Wealth::Instance().AddDiamond(1000);
    Wait(2.0 / 3);
    // Halfway from 25 to 1,025 is 525, so the count takes about one and a third seconds. At 750 a
    // second, the tolerance of 15 is about a fiftieth of a second. The text has no comma yet, at
    // which stoi would stop reading.
    EXPECT_NEAR(std::stoi(Text("wealth/dia/value")), 525, 15);
    Wait(0.7);
    EXPECT_EQ(Text("wealth/dia/value"), "1,025");

    Wealth::Instance().UseDiamond(1000);
    Wait(0.5);
    // Spends again while the label is still counting down from the first time. It must end at
    // 1,025 - 1,000 - 20 = 5 and not stop at 25.
    Wealth::Instance().UseDiamond(20);
    Wait(1);
    EXPECT_EQ(Text("wealth/dia/value"), "5");
}

TEST_F(HudTest, ShowsTheBalancesOfASaveThatReplacedTheOneInMemory) {
    // Memory says 1 and the save says 12,345. The label must follow the save.
    Wealth::Instance().SetGold(1);
    Stored::SetInt64(Config::SAVE_GOLD_KEY, 12'345);
    Start("Game");
    EXPECT_EQ(Text("wealth/gold/value"), "12K");
}

TEST_F(HudTest, NotesExplainTheIncomeTheFavouritesAndTheBonuses) {
    Prefs::SetFloat(Config::SAVE_REBIRTH_BUFF_VALUE, 0.5f);
    Start("Game");
    Tap("favourites");
    EXPECT_TRUE(Shows("130%"));
    Tap("favourites/note");
    Tap("buffs");
    // Only the first bonus has a figure here; the other four rows show a dash.
    EXPECT_THAT(Texts("stat"), ElementsAre("+150%", "-", "-", "-", "-"));
    Tap("buffs/note");

    // A little over a minute, so that an income per minute has been measured. Without one the
    // check of the label would mean nothing, hence the ASSERT.
    Idle(61);
    ASSERT_GT(GameLayer::Instance()->Pricepermin, 0);
    EXPECT_NE(Text("income/value"), "0 / min");
    Tap("income");
    // Tapping the note itself folds it.
    Tap("incomeNote");
    EXPECT_FALSE(CanTap("incomeNote"));
}

// The two notes unfold over the same place, and one showing through the other reads as a jumble.
TEST_F(HudTest, OpeningOneNoteUnderTheTopBarFoldsTheOther) {
    Start("Game");
    Tap("favourites");
    Tap("buffs");
    EXPECT_FALSE(Shows("130%"));
    EXPECT_TRUE(CanTap("buffs/note"));
    // The button of the folded note swaps the two in one tap. Tapping the same button again, as
    // below, leaves both folded.
    Tap("favourites");
    EXPECT_TRUE(Shows("130%"));
    EXPECT_FALSE(CanTap("buffs/note"));
    Tap("favourites");
    EXPECT_FALSE(Shows("130%"));
}

TEST_F(HudTest, TheBusOfferComesAndGoesAndTakesItsPopupAlong) {
    Start("Game");
    Idle(59);
    EXPECT_FALSE(CanTap("bus/button"));
    OpenBusOffer();
    // Wait and not Idle, which would close the very popup that has to stay. It is still there
    // after 55 seconds and gone after 61, so the offer lasts about a minute.
    Wait(55);
    EXPECT_THAT(Popups(), Contains("TouristBusPopup"));
    Wait(6);
    EXPECT_THAT(Popups(), Not(Contains("TouristBusPopup")));
    EXPECT_EQ(Diamonds(), 25);
    Idle(1);
    EXPECT_FALSE(CanTap("bus/button"));
    // The next offer comes about a minute after the last one left.
    Idle(60);
    EXPECT_TRUE(CanTap("bus/button"));
}

TEST_F(HudTest, ABoughtBusKeepsItsButtonUntilItEnds) {
    Start("Game");
    OpenBusOffer();
    Tap("TouristBusPopup/buy");
    Wait(0.5);
    EXPECT_EQ(Diamonds(), 15);
    // Half a second into five minutes.
    EXPECT_EQ(Text("bus/time"), "04:59");
    EXPECT_THAT(Events(), Contains("bus_dia"));
    Tap("bus/button");
    EXPECT_THAT(Popups(), IsEmpty());

    // Of 300 seconds roughly one has gone by before this, so 290 more leave about 9. The 11 that
    // follow carry the bus past its end.
    Idle(290);
    EXPECT_TRUE(CanTap("bus/button"));
    EXPECT_NEAR(Stored::GetSpan(Config::SAVE_BUS_BUFF_TIME_KEY)->TotalSeconds(), 9, 1);
    Idle(11);
    EXPECT_FALSE(CanTap("bus/button"));
    EXPECT_FALSE(VLUser::Instance().isBusBuff());
}

TEST_F(HudTest, StoredCountdownsGoOn) {
    Stored::SetSpan(Config::SAVE_BUS_BUFF_TIME_KEY, TimeSpan::FromSeconds(90));
    // With 5 seconds stored, about 2 are left after the first wait of 2.5, and the buff has ended
    // after 4 more.
    Stored::SetSpan(Config::SAVE_AUTO_TOUCH_BUFF_KEY, TimeSpan::FromSeconds(5));
    Start("Game");
    Wait(2.5);
    EXPECT_EQ(Text("bus/time"), "01:28");
    EXPECT_EQ(Text("autoTouch/time"), "00:02");
    Wait(4);
    EXPECT_FALSE(VLUser::Instance().isAutoTouchBuff());
    EXPECT_THAT(Texts("autoGauge/timer"), IsEmpty());
}

TEST_F(HudTest, AutoTouchIsChargedOnceAndThenTakesNoTaps) {
    Start("Game");
    Tap("autoTouch");
    Tap("AutoTouchPopup/buy");
    Wait(0.5);
    EXPECT_EQ(Diamonds(), 15);
    EXPECT_EQ(Text("autoTouch/time"), "04:59");
    // While the buff runs, its button must not offer it a second time.
    Tap("autoTouch");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(HudTest, TooFewDiamondsOrAFailedAdBuyNothing) {
    // One diamond short of the price of 10.
    Stored::SetInt64(Config::SAVE_CASH_KEY, 9);
    Start("Game");
    // The ad closes without a reward, so neither way of getting the buff may work.
    Script("ad close");
    for (const std::string popup : {"AutoTouchPopup", "TouristBusPopup"}) {
        popup == "AutoTouchPopup" ? Tap("autoTouch") : OpenBusOffer();
        WatchAd(popup + "/ad");
        Tap(popup + "/buy");
        EXPECT_THAT(Popups(), ElementsAre(popup, "WealthLackPopup"));
        // Clears both popups, so that the button for the next round can be reached.
        Idle(1);
    }
    EXPECT_EQ(Diamonds(), 9);
    EXPECT_FALSE(VLUser::Instance().isAutoTouchBuff());
    EXPECT_FALSE(VLUser::Instance().isBusBuff());
}

TEST_F(HudTest, AnAdPaysAlsoWhenItsPopupHasClosed) {
    // Closes the popup as soon as its ad has been asked for, and gives the ad two seconds to end.
    // The reward must therefore not depend on the popup still being open.
    const auto watchAdAndLosePopup = [this] {
        Tap("ad");
        PopupUI::HideAllPopup();
        Wait(2);
    };
    Start("Game");
    OpenBusOffer();
    watchAdAndLosePopup();
    // Accepts 04:50 to 04:59, as the exact second depends on how long the ad took.
    EXPECT_THAT(Text("bus/time"), StartsWith("04:5"));
    Tap("autoTouch");
    watchAdAndLosePopup();
    EXPECT_THAT(Text("autoTouch/time"), StartsWith("04:5"));
    Tap("goldEvent");
    watchAdAndLosePopup();
    EXPECT_THAT(Text("goldEvent/time"), StartsWith("00:19:5"));
}

TEST_F(HudTest, AdsDoubleTheIncomeForAnHourAtMostAndEarnOneDraw) {
    Start("Game");
    Tap("goldEvent");
    // An ad adds 20 minutes, and the trailing 5 allows for up to ten seconds lost on the way.
    for (const char* left : {"00:19:5", "00:39:5"}) {
        WatchAd("GoldEventPopup/ad");
        EXPECT_THAT(Text("GoldEventPopup/gauge/timer"), StartsWith(left));
    }
    Tap("notYet");
    EXPECT_THAT(LandScapeManager::Instance().LandScapes(), IsEmpty());
    // Two more ads would make 80 minutes, but the time stops at 60.
    WatchAd("GoldEventPopup/ad");
    WatchAd("GoldEventPopup/ad");
    EXPECT_THAT(Text("GoldEventPopup/gauge/timer"), StartsWith("00:59:5"));

    Tap("claim");
    EXPECT_FALSE(LandScapeManager::Instance().LandScapes().empty());
    // Closes what the claim brought up. The popup is then opened afresh to show the wait of 24
    // hours for the next draw.
    Idle(1);
    Tap("goldEvent");
    Wait(0.5);
    EXPECT_THAT(Text("rest"), StartsWith("23:59:5"));
    EXPECT_FALSE(CanTap("claim"));

    // Longer than the hour that was left, so the popup shows zero and the button loses its time.
    WallClock::Advance(TimeSpan::FromMinutes(61));
    Wait(0.1);
    EXPECT_EQ(Text("GoldEventPopup/gauge/timer"), "00:00");
    EXPECT_THAT(Texts("goldEvent/time"), IsEmpty());
}

TEST_F(HudTest, TheIncomeGaugeStepsDownEveryThousandthOfAnHourAndRestsForTheLastThirtySixSeconds) {
    Start("Game");
    VLUser::Instance().AddGoldBuffTime(Config::CONST_GOLD_BUFF_MAX_TIME);
    Tap("goldEvent");
    // Looks the gauge up at each call, so no pointer is kept from one wait to the next.
    const auto gauge = [] { return Node::Root().Find("GoldEventPopup/gauge")->Get<ProgressBar>()->Value(); };
    Wait(0.5);
    const float full = gauge();
    EXPECT_NEAR(full, 1, 0.001);
    // A thousandth of an hour is 3.6 seconds. After 3.0 the gauge has not moved, and after 4.0 it
    // has gone down by one step of 0.001.
    Wait(2.5);
    EXPECT_EQ(gauge(), full);
    Wait(1);
    EXPECT_NEAR(gauge(), full - 0.001f, 0.0002);

    // With 30 seconds left the gauge stands nearly empty until the countdown ends.
    WallClock::Advance(TimeSpan::FromSeconds(Config::CONST_GOLD_BUFF_MAX_TIME - 34));
    // Four seconds had passed before the jump, so 30 were left after it. The waits bring that to
    // 26, then 16, then past the end. Ten steps of 3.6 seconds are the last 36, which is why the
    // gauge may not move between 26 and 16.
    Wait(4);
    const float last = gauge();
    EXPECT_LT(last, 0.01f);
    Wait(10);
    EXPECT_EQ(gauge(), last);
    Wait(20);
    EXPECT_EQ(Text("GoldEventPopup/gauge/timer"), "00:00");
    EXPECT_EQ(gauge(), 0);
}

TEST_F(HudTest, ACampaignGaugeGoesOnWhenItsPageIsShownAgain) {
    Start("Game");
    VLUser::Instance().SetMarketingBuffTime(3600, MarketingType::Radio);
    ManagementPopup::Open();
    const auto gauge = [] { return Node::Root().Find("marketing/gauge")->Get<ProgressBar>()->Value(); };
    // The second round matters most: the gauge was hidden for five seconds in between and must
    // step again. Four seconds hold a step of 3.6, a thousandth of the 3,600 set above.
    for (int shown = 0; shown < 2; ++shown) {
        Tap("tab[1]");
        Wait(0.5);
        const float before = gauge();
        Wait(4);
        EXPECT_NEAR(gauge(), before - 0.001f, 0.0002) << "shown " << shown + 1 << " times";
        Tap("tab[0]");
        Wait(5);
    }
}

// Taps the ad button again this many frames after the card of the last ad was closed, before that ad has paid.
class AdAgainTest : public HudTest, public testing::WithParamInterface<int> {};

TEST_P(AdAgainTest, AnAdAskedForJustAfterTheLastOneClosedIsShownAndBothPay) {
    Start("Game");
    Tap("goldEvent");
    WaitUntil([this] { return CanTap("GoldEventPopup/ad"); });
    Wait(1);
    // Taken while the button can be reached, so the later taps need not look it up again.
    const Vec2 adButton = Targets("GoldEventPopup/ad").at(0).point;
    Script("ad manual");
    Tap(adButton);
    Wait(5.5);
    // Applies to the second ad. The first was started under "ad manual" and waits for its card to
    // be closed with "collect".
    Script("ad reward");
    Tap("collect");
    for (int frame = 0; frame < GetParam(); ++frame) Wait(1.0 / 60);
    Game().Tap(adButton);
    Wait(1);
    // Two rewards of 20 minutes. With one of them lost, this would read 00:19:5.
    EXPECT_THAT(Text("GoldEventPopup/gauge/timer"), StartsWith("00:39:5"));
    EXPECT_EQ(RecordManager::Instance().Get(RecordType::ADView), 2);
    EXPECT_FALSE(GameFacts::IsBusy());
    EXPECT_FALSE(Shows(LangPack::Get("AdLoadFailDesc")));
}

// Range leaves out its end, so the second tap comes 0 to 4 frames after the close.
INSTANTIATE_TEST_SUITE_P(WithinTheMoment, AdAgainTest, testing::Range(0, 5));

TEST_F(HudTest, ACampaignCostsMinutesOfIncomeAndEndsByTheClock) {
    Start("Game");
    // No guest pays while game time stands still.
    Time::SetScale(0);
    // Worked out from the income, so the test holds when the income of the save changes.
    const int64_t price = BuildingManager::Instance().GetAllDefaultGoldPerMin() * 5;
    // One gold short: the tap below must start nothing.
    Wealth::Instance().SetGold(price - 1);
    ManagementPopup::Open();
    Tap("tab[1]");
    Wait(0.1);
    EXPECT_EQ(Text("length/value"), "30 min");
    Tap("campaign[2]");
    EXPECT_EQ(Text("length/value"), "2 h");
    Tap("Click_Markteting");
    EXPECT_FALSE(VLUser::Instance().isMarketingBuff());

    // The 7 left over show that exactly the price was taken, and only once.
    Wealth::Instance().SetGold(price + 7);
    Tap("Click_Markteting");
    Wait(0.1);
    EXPECT_EQ(Stored::GetInt64(Config::SAVE_GOLD_KEY), 7);
    EXPECT_TRUE(Shows("Your TV campaign"));
    EXPECT_FALSE(CanTap("Click_Markteting"));

    // One minute more than the two hours bought. The campaign ends by the wall clock, although
    // game time still stands.
    WallClock::Advance(TimeSpan::FromMinutes(121));
    Wait(0.1);
    EXPECT_TRUE(CanTap("Click_Markteting"));
}

}  // namespace
