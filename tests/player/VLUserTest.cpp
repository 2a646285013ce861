/*
 * Checks how the player's saved progress behaves over time: timed buffs, offline gold, building
 * slots, guest satisfaction, rebirths, draw prices and property rank. A typical test changes state
 * through User(), moves the fake clock with Wait, calls Restart() and reads the values back, so
 * what it sees must have survived in Prefs. Balance numbers come from the shipped config row with
 * single columns replaced by Tune, which keeps expected sums independent of the shipped values.
 * Order matters throughout, since clock, preferences and config table are shared by the steps of a
 * test.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/base/Math.h"
#include "foundation/ConfigTable.h"
#include "player/Award.h"
#include "player/MarketingTable.h"
#include "player/RecordManager.h"
#include "player/Wealth.h"
#include "tests/support/PlayerFixture.h"
#include "tests/support/ShippedTables.h"
#include "world/buildings/BuildingManager.h"
#include "world/office/MyOfficeBoxAwardManager.h"
#include "world/streets/StreetManager.h"

namespace {

constexpr auto kBottom = BuildingSlotLocateDir::Bottom;
constexpr auto kTop = BuildingSlotLocateDir::Top;

class PlayerRecord : public PlayerFixture {
protected:
    // Changes columns of the table "Config" for this test.
    static void Tune(const Json::Map& changes) {
        // Starts from the shipped row on each call, so columns changed by an earlier Tune return
        // to their shipped values unless they are passed again.
        const std::string rows = JSONObject::TsvToJson(DataTable::ReadResource(ConfigTable::tableName).value());
        Json::Map row = Json::Parse(rows).AsList().front().AsMap();
        for (const Json::Member& change : changes) {
            // The search result is used without an end check, so each name must be a column that
            // the row already has.
            std::ranges::find(row, change.name, &Json::Member::name)->value = change.value;
        }
        ConfigTable().InsertData(JSONObject(row));
    }

    static void Wait(double minutes) { WallClock::Advance(TimeSpan::FromMinutes(minutes)); }

private:
    ConfigChange mConfig;
};

}  // namespace

TEST_F(PlayerRecord, DoubleGoldAddsUpToAnHourAndCountsTowardsTheEventGacha) {
    // The clock stands still here, so each 1200 seconds adds 20 minutes to the same end time: 20,
    // 40, 60, and then the fourth call stays at the 60 minute cap.
    for (const int minutes : {20, 40, 60, 60}) {
        User().AddGoldBuffTime(1200);
        EXPECT_EQ(User().GoldBuffTime(), WallClock::Now().AddMinutes(minutes));
    }
    // The call that hit the cap still counts.
    EXPECT_EQ(User().GetEventCount(), 4);
    User().SetEventGachaTime();
    Wait(60);
    EXPECT_FALSE(User().isGoldBuff());

    User().AddGoldBuffTime(1200);
    User().SetEventGachaTime();
    EXPECT_EQ(User().GetEventCount(), 0);
    // Together with the earlier hour this makes 60 + 1380 = 1440 minutes, a full day after the
    // first SetEventGachaTime but only 23 hours after the second.
    Wait(23 * 60);
    User().AddGoldBuffTime(1200);
    EXPECT_EQ(User().GetEventCount(), 1);
}

TEST_F(PlayerRecord, CountdownsRunOnlyWhenToldAndCannotBeRestartedMidway) {
    User().SetBusBuffTime();
    User().SaveBusBuffTime(100);
    // A second start during a countdown must leave the 100 alone. The 600 minutes that follow must
    // not reduce it either, because only SaveBusBuffTime moves this value.
    User().SetBusBuffTime();
    Wait(600);
    Restart();
    EXPECT_EQ(User().GetBusTimeValue(), 100);
    // A step slightly below zero ends the countdown and reads back as 0; the 50 saved afterwards
    // must not revive it.
    User().SaveBusBuffTime(-0.02f);
    User().SaveBusBuffTime(50);
    EXPECT_FALSE(User().isBusBuff());
    EXPECT_EQ(User().GetBusTimeValue(), 0);

    User().PurChaseAutoTouch();
    User().SetAutoTouchBuffTime();
    EXPECT_TRUE(User().isAutoTouchBuff());
    // The purchased buff is active although its remaining time is zero, so isAutoTouchBuff cannot
    // be judged from the time alone.
    EXPECT_EQ(User().AutoTouchBuff(), TimeSpan());
    EXPECT_EQ(User().TotalInfinityValue(), ConfigTable::InfinityAutoBuffDefault());
}

TEST_F(PlayerRecord, ACampaignKeepsItsTypeAndRunsOnWithoutOne) {
    User().SetMarketingBuffTime(3600, MarketingType::Radio);
    // Radio is still running, so this call must change neither the type nor the end: the campaign
    // is over after 60 minutes, not 120.
    User().SetMarketingBuffTime(7200, MarketingType::TV);
    Restart();
    EXPECT_EQ(User().isActiveMarketIngName(), MarketingType::Radio);

    Prefs::DeleteKey(Config::SAVE_MARKETING_TYPE_KEY);
    Restart();
    EXPECT_TRUE(User().isMarketingBuff());
    EXPECT_EQ(User().ActiveMarketing(), MarketingType::None);
    Wait(60);
    EXPECT_FALSE(User().isMarketingBuff());
}

TEST_F(PlayerRecord, TheOfflineRewardPaysTheAbsenceOnce) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int rate;
        int minutesAway;
        int buffMinutes;
        bool offered;
        int gold;
    };
    // At rate 1000 the sums fit 12'000 gold per minute after the first five, for at most 120
    // minutes: 65 away pays 60 * 12'000 = 720'000. A gold buff pays its minutes again, here 30 *
    // 12'000 = 360'000, but no more than the paid time, as with 15 away. Ten minutes pay gold
    // without being offered, and a clock set back pays nothing. The last case would reach about
    // 3.02 billion and must stop at the int maximum.
    for (const Case& test :
         {Case{1000, 10, 0, false, 60'000}, Case{1000, 65, 30, true, 720'000 + 360'000},
          Case{1000, 15, 60, true, 120'000 * 2}, Case{1000, 180, 0, true, 1'440'000}, Case{1000, 1, 60, false, 0},
          Case{1000, -60, 60, false, 0}, Case{1'400'000, 180, 60, true, kMax}}) {
        SCOPED_TRACE(test.minutesAway);
        Prefs::DeleteAll();
        Restart();
        Tune({{"DefaultOfflineRewardGoldPerSec", test.rate}});
        User().AddGoldBuffTime(static_cast<float>(test.buffMinutes * 60));
        User().SaveQuitTime();
        Wait(test.minutesAway);
        Restart();
        EXPECT_EQ(User().ValidOfflineReward(), test.offered);
        EXPECT_EQ(User().GetOfflineReward(), test.gold);
        EXPECT_EQ(Wealth::Instance().Gold(), Wealth::kStartingGold + test.gold);
        // A second start without a new absence must not offer the reward again.
        Restart();
        EXPECT_FALSE(User().ValidOfflineReward());
    }
}

TEST_F(PlayerRecord, ARowOpensSlotsByItsOwnLevelsUpToTheStreetsLength) {
    BuildingManager::Instance().DestroyAllBuilding();
    Tune({{"BuildingSlotOpenSlotLevels", "1/1/1/1/1/1/1/1/1/1"}});
    // One upgrade in the bottom row meets a required level of 1 there, while the empty top row
    // must stay closed.
    BuildingManager::Instance().AddBuilding(1, 0, kBottom, true)->EnChantUpgrade(BuildStat::Price);
    BuildingManager::Instance().SaveBulidingData();
    EXPECT_TRUE(User().CheckBuildingSlot(kBottom));
    EXPECT_FALSE(User().CheckBuildingSlot(kTop));

    Tune({{"BuildingSlotOpenSlotLevels", "0/0/0/0/0/0/0/0/0/0"}});
    // Twelve attempts exceed the ten listed levels, so with every requirement at 0 the street's
    // length is what limits the rows, the top one ending a slot shorter.
    for (int i = 0; i < 12; ++i) {
        User().AddBuildingSlot(kBottom);
        User().AddBuildingSlot(kTop);
    }
    Restart();
    const int length = StreetManager::Instance().SelectStreet()->MaxSlot();
    EXPECT_EQ(User().GetBuildingSlotCount(kBottom), length);
    EXPECT_EQ(User().GetBuildingSlotCount(kTop), length - 1);

    // With a single entry listed, a row that already has more slots finds no level for the next
    // one and the check must refuse.
    Tune({{"BuildingSlotOpenSlotLevels", "0"}});
    EXPECT_FALSE(User().CheckBuildingSlot(kBottom));
}

TEST_F(PlayerRecord, SatisfactionCountsByTypeAndRowUntilTheDayEnds) {
    const Building* building = BuildingManager::Instance().Buildings().front();
    const BuildingType type = building->GetBuildingType();
    User().AddGoodCount(building);
    User().AddBadCount(type, kTop);
    // A count for None must not leak into the real type, whose top row still reads 1 below.
    User().AddBadCount(BuildingType::None, kTop);
    User().SaveQuitTime();
    User().SaveGuestSatisFaction();
    Restart();
    EXPECT_EQ(User().GetGoodCount(type, building->SlotDirection), 1);
    EXPECT_EQ(User().GetBadCount(type, kTop), 1);
    EXPECT_EQ(User().GetBadCount(type, kBottom), 0);

    SetClock("2024-01-04 00:00");
    Restart();
    EXPECT_EQ(User().GetBadCount(type, kTop), 0);
}

TEST_F(PlayerRecord, AClearedNewBuildingMarkStaysCleared) {
    User().InitBuildingNewCheck();
    // Asserted first, because the final false would prove nothing if the mark had never been set.
    ASSERT_TRUE(User().GetBuildingType(BuildingType::Cafe));
    User().SetBuildingNewCheck(0);
    Restart();
    User().InitBuildingNewCheck();
    EXPECT_FALSE(User().GetBuildingType(BuildingType::Cafe));
}

TEST_F(PlayerRecord, RebirthsAndBasicDrawsRaiseTheirValues) {
    Tune({{"StreetReStartLimitID", 3},
          {"StreetReStartAddValue", 0.1},
          {"StreetReStartDefaultValue", 0.5},
          {"BasicGachaPriceInit", 100},
          {"BasicGachaPriceIncresement", 60},
          {"BasicGachaPriceMax", 200}});
    User().SetBuffValue(5);
    User().SetBuffValue(1);
    // The sum fits 0.5 + (5 - 3) * 0.1 = 0.7 for street 5 and the plain 0.5 for street 1, which
    // lies below the limit of 3.
    EXPECT_FLOAT_EQ(User().GetSellBuff(), 1.2f);
    EXPECT_EQ(User().SellCount(), 2);
    // The third price would be 100 + 2 * 60 = 220 and is held at 200.
    for (const int price : {100, 160, 200}) {
        EXPECT_EQ(User().GetBasicGachaPriceValue(), price);
        User().PurchaseBasicGacha();
    }
    // With this count, multiplying by the increment in int would overflow; the price must still be
    // the maximum.
    Prefs::SetInt(Config::SAVE_BASIC_GACHA_COUNT, std::numeric_limits<int>::max());
    Restart();
    EXPECT_EQ(User().GetBasicGachaPriceValue(), 200);
}

TEST_F(PlayerRecord, TheRankNeverWorsensAndThePointsNeverFreeze) {
    // Replaces the saved record but leaves other preferences alone, so the best rank reached in
    // one call carries over to the next.
    const auto rankWith = [](int earlierPoints) {
        Prefs::SetString(Config::SAVE_RECORD_KEY, Json(Json::Map{{"PropertyPoint", earlierPoints}}).Dump());
        Restart();
        User().SetPropertyPoint();
    };
    const auto rivalPoints = [](int place) {
        return PropertyTable::Find([=](const PropertyData& row) { return row.BaseRanking == place; })->PropertyPoint;
    };
    rankWith(0);
    EXPECT_EQ(User().MyRanking(), 8);
    rankWith(rivalPoints(6));
    EXPECT_EQ(User().MyRanking(), 6);
    EXPECT_EQ(User().TotalMyPropertyValue(), rivalPoints(6) + User().CurrentPropertyValue());

    // Points fall back to the level that gave rank 8, yet the rank stays at 6.
    rankWith(0);
    EXPECT_EQ(User().MyRanking(), 6);
    EXPECT_TRUE(User().PropertyRanking().at(8).IsDavid());
    rankWith(rivalPoints(1));
    EXPECT_EQ(User().MyRanking(), 1);
    // The list entry must carry the current total, so keeping the best rank does not keep old
    // points.
    EXPECT_EQ(User().PropertyRanking().at(1).PropertyPoint, User().TotalMyPropertyValue());
}

TEST_F(PlayerRecord, TheLastStreetsRewardWaitsForTheMoveThere) {
    User().IsStreet7RewardCheck();
    // The key must be absent, not merely 0, until the street award has been raised by 6.
    EXPECT_FALSE(Prefs::HasKey(Config::SAVE_STREET_7th_REWARD));
    MyOfficeBoxAwardManager::Instance().AwardAddValue(AwardType::StreetAward, 6);
    User().IsStreet7RewardCheck();
    EXPECT_EQ(Prefs::GetInt(Config::SAVE_STREET_7th_REWARD), 1);
}
