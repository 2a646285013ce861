/*
 * Checks that rewards from attendance, missions, awards, the shop, ads, time away and balloons are
 * paid in the right amount and no more than once. Most tests bring a reward within reach through a
 * manager or a stay away, press its button twice, and compare what came in with the reward table.
 * The count restarts whenever it is read, so a test first discards whatever was earned on the way
 * to the button it is about.
 */
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "player/AttendanceManager.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/missions/MissionManager.h"
#include "player/rewards/RewardPoolTable.h"
#include "player/shop/ShopTable.h"
#include "scene/touch/GiftBallon.h"
#include "screens/progress/rewards/RewardPopup.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "screens/street/hud/GameUI.h"
#include "tests/support/SpendingTest.h"
#include "ui/localisation/LangPack.h"
#include "ui/popups/PopupUI.h"
#include "world/office/MyOfficeBoxAwardManager.h"

namespace {

using testing::ElementsAre;

// Adds to SpendingTest a running count of what was gained and a way to look up what a reward pool
// should pay.
class RewardScreens : public SpendingTest {
protected:
    void Enter() {
        LoadSave("young");
        EnterWith(5000);
    }
    // Presses the first such button twice, as an impatient player does.
    void TapTwice(const std::string& name) {
        // The point is read after the 0.6 seconds, so a button that was still moving is hit where
        // it came to rest. Both taps use that one point: the second must land there even if the
        // first has closed the popup, and must not pay again.
        WaitUntil([&] { return CanTap(name); });
        Wait(0.6);
        const Vec2 point = Targets(name).front().point;
        Tap(point);
        Tap(point);
    }
    // What has come in beside the guests' payments, as gold, diamonds and tickets.
    std::array<int64_t, 3> Gained() {
        // Reading moves the marks: each call reports what came in since the call before, and a
        // call whose result is dropped starts a new count. Gold comes from Spent() with its sign
        // turned, so a payment received counts as positive.
        const Wealth& wealth = Wealth::Instance();
        return {-Spent(), Diamonds() - std::exchange(mDiamonds, Diamonds()),
                wealth.VipGachaTicket() - std::exchange(mTickets, wealth.VipGachaTicket())};
    }
    static std::array<int64_t, 3> WorthOf(int pool) {
        // Looks at the first entry of the pool only. A first entry of 50 diamonds gives {0, 50,
        // 0}; any type other than diamonds and rare tickets is counted as gold.
        const RewardResult reward = RewardPoolTable::GetData(pool)->Entry(0);
        std::array<int64_t, 3> worth{};
        worth[reward.RewardType == RewardType::Diamond           ? 1
              : reward.RewardType == RewardType::RareGachaTicket ? 2
                                                                 : 0] = reward.GetPrice();
        return worth;
    }

    // The marks must match what Enter() leaves the player with, 20 diamonds and no tickets,
    // because several tests read Gained() for the first time when they check the reward.
    int64_t mDiamonds = 20;
    int64_t mTickets = 0;
};

TEST_F(RewardScreens, AttendancePaysEachDayOnceAndStartsOverAfterTheSeventh) {
    Enter();
    // The first day is already taken in the save, so the round starts at 2 and ends with 1, which
    // proves that the calendar starts over.
    for (const int day : {2, 3, 4, 5, 6, 7, 1}) {
        StayAway(TimeSpan::FromDays(1));
        PopupUI::HideAllPopup();
        // Coming back from a day away pays offline gold, which would otherwise be counted as part
        // of the day's gift.
        Gained();
        Tap("Click_AttendacePOP");
        TapTwice("Click_OK");
        EXPECT_EQ(Gained(), WorthOf(day)) << "day " << day;
        EXPECT_FALSE(AttendanceManager::Instance().Valid());
        PopupUI::HideAllPopup();
    }
}

TEST_F(RewardScreens, AnAdMultipliesTheDaysGiftAndTakesTheDayEvenIfTheCalendarHasClosed) {
    Enter();
    for (const bool closes : {true, false}) {
        StayAway(TimeSpan::FromDays(closes ? 1 : 3));
        PopupUI::HideAllPopup();
        // Read after the stay away, which may move the calendar, and before the ad, which takes
        // the day.
        const auto gift = WorthOf(AttendanceManager::Instance().ContinousDayNum() + 1);
        Gained();
        Tap("Click_AttendacePOP");
        Tap("Click_ADView");
        if (closes) PopupUI::HideAllPopup();
        // The list must hold RewardPopup alone, so the calendar has to be gone in both rounds:
        // closed by the test during the ad in the first, and by the game in the second.
        WaitUntil([&] { return Popups() == std::vector<std::string>{"RewardPopup"}; });
        const auto gained = Gained();
        for (size_t i = 0; i < gift.size(); ++i) EXPECT_GE(gained[i], 2 * gift[i]);
        EXPECT_FALSE(AttendanceManager::Instance().Valid());
    }
}

TEST_F(RewardScreens, AWeekMissionLightsOnlyItsOwnTabUntilItIsClaimed) {
    Enter();
    const auto lit = [](const char* badge) { return Node::Root().Find(badge)->IsActive(); };
    // The loop below ends only if this mission counts finished daily missions, as it adds nothing
    // else.
    const Mission& mission = *MissionManager::Instance().getWeekMissions().front();
    while (!mission.IsClaimable()) MissionManager::Instance().AddValue(MissionType::DaylyMissionCount, 1);
    Tap("Click_MissionBtn");
    Wait(1);
    EXPECT_TRUE(lit("weekTab/badge"));
    // The popup opens on the daily tab, so the reward of the week is out of reach until its own
    // tab is tapped.
    EXPECT_FALSE(lit("dayTab/badge") || CanTap("Click_RewardMission"));

    Tap("weekTab");
    TapTwice("Click_RewardMission");
    Look("WeekMissions");
    EXPECT_EQ(Gained(), WorthOf(mission.Data()->RewardPoolID));
    EXPECT_FALSE(lit("weekTab/badge"));
}

TEST_F(RewardScreens, AMissionPaysOnce) {
    Enter();
    const Mission& mission = *MissionManager::Instance().DayMissions().front();
    // Adding the full target at once finishes the mission, whatever its type or length.
    MissionManager::Instance().AddValue(mission.GetMissionType(), mission.MaxValue());
    Tap("Click_MissionBtn");
    TapTwice("Click_RewardMission");
    EXPECT_EQ(Gained(), WorthOf(mission.Data()->RewardPoolID));
    EXPECT_FALSE(CanTap("Click_RewardMission"));
}

TEST_F(RewardScreens, ATimeMissionPaysOnceAndTheNextOneCanRunOut) {
    Enter();
    VLUser& user = VLUser::Instance();
    WaitUntil([&] { return user.IsActiveTimeMission(); }, 200);
    const auto badge = [] { return Node::Root().Find("timeMission/badge")->IsActiveInTree(); };
    EXPECT_FALSE(badge());
    // Kept from before the claim, because the type and the reward pool are still needed when the
    // user's mission is no longer this one.
    const TimeMissionData& row = *user.GetTimeMission()->Data();
    user.SetTimeMissionValue(row.Type, user.GetTimeMission()->MaxValue());
    EXPECT_TRUE(badge());
    PopupUI::HideAllPopup();
    Gained();
    TapTwice("Click_RewardTimeMission");
    EXPECT_EQ(Gained(), WorthOf(row.RewardPoolID));
    EXPECT_FALSE(badge());

    // The next mission gets no progress, so it has to run out. The limit of 900 covers both the
    // gap before it appears and its own time.
    WaitUntil([&] { return std::ranges::count(Popups(), "TimeMissionFailedPopup") > 0; }, 900);
    EXPECT_FALSE(user.IsActiveTimeMission());
    // Nothing is tapped here: the notice of failure must go away by itself before a new mission is
    // due.
    WaitUntil([&] { return std::ranges::count(Popups(), "TimeMissionFailedPopup") == 0; });
    WaitUntil([&] { return user.IsActiveTimeMission(); }, Config::CONST_TIME_MISSION_REAPPEAR);
}

TEST_F(RewardScreens, TimeAwayIsNotTakenOffATimeMission) {
    Enter();
    VLUser& user = VLUser::Instance();
    WaitUntil([&] { return user.IsActiveTimeMission(); }, 200);
    const double limit = user.GetTimeMission()->Time().TotalSeconds();
    StayAway(TimeSpan::FromSeconds(45));
    Wait(10);
    StayAway(TimeSpan::FromSeconds(45));
    // Only the 10 seconds of play may be missing. If the 90 seconds away counted too, about 100
    // would be gone.
    EXPECT_NEAR(user.GetTimeMission()->Time().TotalSeconds(), limit - 10, 1);
}

TEST_F(RewardScreens, AnAwardPaysOnceAndMakesRoomForABox) {
    Enter();
    auto& office = MyOfficeBoxAwardManager::Instance();
    const int boxes = office.GetBoxCount();
    office.AwardAddValue(AwardType::StreetAward, 1);
    Tap("Click_MyOffice");
    Tap("award[0]");
    TapTwice("Click_Complete");
    EXPECT_THAT(Gained(), ElementsAre(0, office.AwardList().front().RewardDia(), 0));
    // Two presses on the button must add one box, not two.
    EXPECT_EQ(office.GetBoxCount(), boxes + 1);
}

TEST_F(RewardScreens, ADailyOfferKeepsItsLimitUntilTheNextDay) {
    constexpr int kDailyDiamonds = 104;
    Enter();
    // The middle round is a second visit on the same day: the offer is used up and must pay 0. The
    // third shows that a new day opens it again.
    for (const bool isNewDay : {true, false, true}) {
        if (isNewDay) StayAway(TimeSpan::FromDays(1));
        PopupUI::HideAllPopup();
        Gained();
        Tap("onClickDiamondPlus");
        Wait(1);
        // A sold-out offer has no button to find, so the tap is left out instead of failing the
        // test.
        if (const auto buttons = Targets("DiamondCell[0]/Click_Buy"); !buttons.empty()) Tap(buttons.front().point);
        EXPECT_EQ(Gained()[1], isNewDay ? WorthOf(kDailyDiamonds)[1] : 0);
    }
}

// The packages and diamonds cost nothing here, so their buttons say so and carry no price tag.
TEST_F(RewardScreens, AFreeOfferShowsNoPrice) {
    Enter();
    Tap("onClickDiamondPlus");
    for (const char* tab : {"tab1", "tab2"}) {
        Tap(tab);
        Wait(1);
        EXPECT_THAT(Texts("buy/label"), testing::Each(LangPack::Get("Common_Free"))) << tab;
        EXPECT_THAT(Texts("buy/price"), testing::IsEmpty()) << tab;
    }
    PopupUI::HideAllPopup();
    Tap("Click_StarterPackage");
    Wait(1);
    EXPECT_THAT(Texts("buy/price"), testing::IsEmpty());
}

TEST_F(RewardScreens, TheStarterPackageClosesItsPopupAndLeavesTheHud) {
    Enter();
    Tap("Click_StarterPackage");
    TapTwice("Click_Buy");
    EXPECT_THAT(Popups(), ElementsAre("RewardPopup"));
    // WorthOf knows the first entry of the pool alone, so only the gold is compared.
    EXPECT_EQ(Gained()[0], WorthOf(ShopTable::GetData(Config::CONST_SHOPDATA_STARTERPACKAGE_ID)->RewardPoolID)[0]);
    PopupUI::HideAllPopup();
    Wait(1);
    EXPECT_FALSE(CanTap("Click_StarterPackage"));
}

TEST_F(RewardScreens, OnlyWatchedAdsPayAndCountTowardsTheDaysLimit) {
    const std::string button = "OtherCell[1]/Click_ADView";
    Enter();
    const ShopData& offer = *ShopTable::GetData(11);
    Tap("onClickGoldPlus");
    // An ad closed early must neither pay nor use up the limit. Had it counted, the last round of
    // the loop below would find no button to tap.
    Script("ad close");
    Tap(button);
    Wait(2);
    Script("ad reward");
    for (int ad = 0; ad < offer.PurchaseLimitValue; ++ad) {
        Tap(button);
        WaitUntil([&] { return Popups().back() == "RewardPopup"; });
        Wait(0.5);
        PressBack();
    }
    Look("ShopSoldOut");
    EXPECT_FALSE(CanTap(button));
    EXPECT_EQ(Gained()[1], offer.PurchaseLimitValue * WorthOf(offer.RewardPoolID)[1]);
    EXPECT_THAT(Events(), testing::Contains("ad_free_dia").Times(offer.PurchaseLimitValue));
}

TEST_F(RewardScreens, ThePermanentAutoTouchIsRefusedWithoutDiamondsAndPaidOnce) {
    Enter();
    Tap("onClickGoldPlus");
    Wait(1);
    // Scrolls the shop down to the button, which is further along the list.
    Game().TurnWheel({320, 800}, -10);
    Tap("Click_AutoTouchBuyBtn");
    EXPECT_THAT(Popups(), ElementsAre("ShopPopup", "WealthLackPopup"));
    EXPECT_FALSE(VLUser::Instance().IsInfinityAuto());

    // The way to the shop turns the open one to its diamonds.
    Tap("Click_ShopBtn");
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("ShopPopup"));
    EXPECT_TRUE(CanTap("DiamondCell[0]/Click_Buy"));

    Tap("tab3");
    Wealth::Instance().AddDiamond(200);
    TapTwice("Click_AutoTouchBuyBtn");
    // From 20 + 200 diamonds one purchase of 100 leaves 120; paying for both taps would leave 20.
    EXPECT_EQ(Diamonds(), 120);
    EXPECT_TRUE(VLUser::Instance().IsInfinityAuto());
    Wait(0.5);
    PressBack();
    Look("AutoTouchUpgrade");
    EXPECT_EQ(Text("AutoTouchCell/buy/price"), std::to_string(ShopTable::GetData(13)->Price));
}

TEST_F(RewardScreens, TheOfflineBonusIsPaidEvenIfItsPopupClosesDuringTheAd) {
    Enter();
    StayAway(TimeSpan::FromHours(30));
    Wait(1);
    EXPECT_TRUE(Shows("29"));
    // The return itself has paid the reward once by now. The ad therefore owes only the rest: with
    // a multiple of 3 it would add the reward twice.
    const int64_t reward = Gained()[0];
    EXPECT_GT(reward, 0);

    Tap("Click_ADVIEW");
    // Closes the popup while the ad is still running; the bonus must arrive all the same.
    PopupUI::HideAllPopup();
    WaitUntil([&] { return !Popups().empty(); });
    EXPECT_EQ(Gained()[0], reward * (Config::CONST_OFFLINE_ADVIEW_MULTIPLE - 1));
}

TEST_F(RewardScreens, OnlyAQuitTimeThatCanBeReadEarnsTheOfflineReward) {
    struct Case {
        const char* quitTime;
        bool paid;
    };
    for (const Case& test :
         {Case{"garbage", false}, Case{"13/45/2031 99:99:99", false}, Case{"03/05/2031 06:00:00", true}}) {
        SCOPED_TRACE(test.quitTime);
        // The quit time of a first start is that of the start, which only a new process has.
        EarlierRun([&] {
            LoadSave("young");
            EnterWith(5000, std::string("set SAVE_QUIT_TIME_KEY text ") + test.quitTime);
            EXPECT_EQ(std::ranges::count(Popups(), "OfflineRewardPopup"), test.paid ? 1 : 0);
            // Guests' payments are part of the revenue and cancel out: 5,300 gold with 300 of
            // revenue gives the 5,000 of the start. Only an offline reward lifts the result above
            // that.
            const int64_t earned = Wealth::Instance().Gold() - RecordManager::Instance().Get(RecordType::Revenue);
            EXPECT_EQ(earned > 5000, test.paid);
        });
    }
}

TEST_F(RewardScreens, TheOfflineBonusForDiamondsIsRefusedWithoutThemAndPaidOnce) {
    LoadSave("young");
    EnterWith(0, "set SAVE_CASH_KEY text 0");
    StayAway(TimeSpan::FromHours(1));
    // This call also takes in the drop from the 20 diamonds assumed at first to the 0 set here, so
    // the refusal below can be checked against three zeros.
    const int64_t reward = Gained()[0];
    Tap("OfflineRewardPopup/Click_Dia");
    EXPECT_THAT(Popups(), ElementsAre("OfflineRewardPopup", "WealthLackPopup"));
    EXPECT_THAT(Gained(), ElementsAre(0, 0, 0));
    Tap("WealthLackPopup/close");

    const int price = ConfigTable::OfflineDiaCostValue();
    // Enough for two bonuses, so that a second payment would show as twice the price instead of
    // being refused for lack of diamonds.
    Wealth::Instance().AddDiamond(2 * price);
    Gained();
    TapTwice("OfflineRewardPopup/Click_Dia");
    EXPECT_THAT(Popups(), ElementsAre("RewardPopup"));
    EXPECT_GT(reward, 0);
    EXPECT_THAT(Gained(), ElementsAre(reward * (Config::CONST_OFFLINE_DIA_MULTIPLE - 1), -price, 0));
}

TEST_F(RewardScreens, AMultipliedRewardPassesThirtyTwoBitsAndIsListedAsItWasPaid) {
    Enter();
    RewardPopupData reward(2'000'000'000, 50, 0, false);
    // Twice 2,000,000,000 is more than the 2,147,483,647 a signed 32-bit number can hold, so both
    // the payment and its text need the wider type.
    reward.MultipleCount(2);
    RewardPopup::Present(reward, true);
    Wait(1);
    EXPECT_THAT(Gained(), ElementsAre(4'000'000'000, 100, 0));
    EXPECT_TRUE(Shows("4,000,000,000"));
}

TEST_F(RewardScreens, TheRareBalloonsGiftIsShownAfterItsAdAndReportedOnce) {
    Enter();
    // Makes the balloon a rare one directly, so the test does not depend on chance.
    GameUI::Instance()->mGiftBallon->SettingSkeleton(BallonType::Rare);
    WaitUntil([&] { return CanTap("Click_Ballon"); }, 30);
    Wait(2);
    Tap(Targets("Click_Ballon").at(0).point);
    WaitUntil([&] { return !Popups().empty(); });
    EXPECT_THAT(Popups(), ElementsAre("GiftRewardPopup"));
    // Exactly one of gold, diamonds and tickets may have grown.
    EXPECT_THAT(Gained(), testing::Contains(testing::Gt(0)).Times(1));

    Tap("Click_GiftRewardInfo");
    Look("GiftChances");
    EXPECT_EQ(std::ssize(Texts("chances/rate")), RewardPoolTable::GetData(42)->Count());
    Tap("GiftRewardPopup/ok");
    // The gift was paid when the popup appeared, so its OK button must add nothing.
    EXPECT_THAT(Gained(), ElementsAre(0, 0, 0));
    EXPECT_THAT(Events(), testing::Contains(testing::MatchesRegex("ad_gift_.*x2")).Times(1));
}

}  // namespace
