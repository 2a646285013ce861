#include "foundation/Config.h"
#include "player/AttendanceManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/missions/MissionManager.h"
#include "player/rewards/RewardPoolTable.h"
#include "tests/support/SpendingTest.h"
#include "ui/popups/PopupUI.h"
#include "world/office/MyOfficeBoxAwardManager.h"

namespace {

using testing::ElementsAre;

class RewardScreens : public SpendingTest {
protected:
    void Enter() {
        LoadSave("young");
        EnterWith(5000);
    }
    // Presses the first such button twice, as an impatient player does.
    void TapTwice(const std::string& name) {
        WaitUntil([&] { return CanTap(name); });
        Wait(0.6);
        const Vec2 point = Targets(name).front().point;
        Tap(point);
        Tap(point);
    }
    // What has come in beside the guests' payments, as gold, diamonds and tickets.
    std::array<int64_t, 3> Gained() {
        const Wealth& wealth = Wealth::Instance();
        return {-Spent(), Diamonds() - std::exchange(mDiamonds, Diamonds()),
                wealth.VipGachaTicket() - std::exchange(mTickets, wealth.VipGachaTicket())};
    }
    static std::array<int64_t, 3> WorthOf(int pool) {
        const RewardResult reward = RewardPoolTable::GetData(pool)->Entry(0);
        std::array<int64_t, 3> worth{};
        worth[reward.RewardType == RewardType::Diamond           ? 1
              : reward.RewardType == RewardType::RareGachaTicket ? 2
                                                                 : 0] = reward.GetPrice();
        return worth;
    }

    int64_t mDiamonds = 20;
    int64_t mTickets = 0;
};

TEST_F(RewardScreens, AttendancePaysEachDayOnceAndStartsOverAfterTheSeventh) {
    Enter();
    for (const int day : {2, 3, 4, 5, 6, 7, 1}) {
        StayAway(TimeSpan::FromDays(1));
        PopupUI::HideAllPopup();
        Gained();
        Tap("Click_AttendacePOP");
        TapTwice("Click_OK");
        EXPECT_EQ(Gained(), WorthOf(day)) << "day " << day;
        EXPECT_FALSE(AttendanceManager::Instance().Valid());
        PopupUI::HideAllPopup();
    }
}

TEST_F(RewardScreens, AMissionPaysOnce) {
    Enter();
    const Mission& mission = *MissionManager::Instance().DayMissions().front();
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
    const TimeMissionData& row = *user.GetTimeMission()->Data();
    user.SetTimeMissionValue(row.Type, user.GetTimeMission()->MaxValue());
    PopupUI::HideAllPopup();
    Gained();
    TapTwice("Click_RewardTimeMission");
    EXPECT_EQ(Gained(), WorthOf(row.RewardPoolID));

    WaitUntil([&] { return std::ranges::count(Popups(), "TimeMissionFailedPopup") > 0; }, 900);
    EXPECT_FALSE(user.IsActiveTimeMission());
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
    EXPECT_EQ(office.GetBoxCount(), boxes + 1);
}

TEST_F(RewardScreens, ADailyOfferKeepsItsLimitUntilTheNextDay) {
    constexpr int kDailyDiamonds = 104;
    Enter();
    for (const bool isNewDay : {true, false, true}) {
        if (isNewDay) StayAway(TimeSpan::FromDays(1));
        PopupUI::HideAllPopup();
        Gained();
        Tap("onClickDiamondPlus");
        Wait(1);
        if (const auto buttons = Targets("DiamondCell[0]/Click_Buy"); !buttons.empty()) Tap(buttons.front().point);
        EXPECT_EQ(Gained()[1], isNewDay ? WorthOf(kDailyDiamonds)[1] : 0);
    }
}

TEST_F(RewardScreens, ThePermanentAutoTouchIsRefusedWithoutDiamondsAndPaidOnce) {
    Enter();
    Tap("onClickGoldPlus");
    Wait(1);
    Game().TurnWheel({320, 800}, -10);
    Tap("Click_AutoTouchBuyBtn");
    EXPECT_THAT(Popups(), ElementsAre("ShopPopup", "WealthLackPopup"));
    EXPECT_FALSE(VLUser::Instance().IsInfinityAuto());

    Wait(0.5);
    PressBack();
    Wealth::Instance().AddDiamond(200);
    TapTwice("Click_AutoTouchBuyBtn");
    EXPECT_EQ(Diamonds(), 120);
    EXPECT_TRUE(VLUser::Instance().IsInfinityAuto());
}

TEST_F(RewardScreens, TheOfflineBonusIsPaidEvenIfItsPopupClosesDuringTheAd) {
    Enter();
    StayAway(TimeSpan::FromHours(30));
    Wait(1);
    EXPECT_TRUE(Shows("29"));
    const int64_t reward = Gained()[0];
    EXPECT_GT(reward, 0);

    Tap("Click_ADVIEW");
    PopupUI::HideAllPopup();
    WaitUntil([&] { return !Popups().empty(); });
    EXPECT_EQ(Gained()[0], reward * (Config::CONST_OFFLINE_ADVIEW_MULTIPLE - 1));
}

}  // namespace
