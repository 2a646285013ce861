/*
 * Checks how buildings are upgraded, priced, built, stored and summed, by driving the game's own
 * managers. A test first puts a known street into the save with LoadStreet, or a damaged value
 * with RestartWith, then works on the buildings that the manager made from it. What holds after a
 * Restart must have come from the save, and buildings are fetched from the manager again
 * afterwards. Many expectations are literal figures, so a changed table row or rounding step shows
 * up here as a different number.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "player/RecordManager.h"
#include "tests/support/WorldFixture.h"
#include "world/buildings/EnchantTable.h"

namespace {

using testing::ElementsAre;

constexpr int kCoffee = 1;
constexpr int kBurger = 5;
constexpr int kHotel = 14;

class BuildingTest : public WorldFixture {
protected:
    // The reference is to the manager's own building. The next LoadOnly replaces the street, so a
    // reference from an earlier call must not be used after it.
    static Building& LoadOnly(const Shop& shop) {
        LoadStreet(1, {shop});
        return *Buildings().Buildings().at(0);
    }

    // A building of a kind that the shipped table lacks.
    Building Custom(int price, int seats, int useTime) {
        // The row belongs to the fixture and so outlives the building made from it, but a second
        // call overwrites the same row.
        mKind.BasicPrice = price;
        mKind.BasicSeat = seats;
        mKind.GuestUseTime = useTime;
        return {mKind, 0, Bottom, true};
    }

    BuildingData mKind;
};

TEST_F(BuildingTest, UpgradesFollowTheTableUpToTheCapsOfEachGrade) {
    Building& shop = LoadOnly({kCoffee});
    EXPECT_EQ(shop.GetCurrentValue(BuildStat::Price), 40);
    EXPECT_EQ(shop.GetEnchanCost(BuildStat::Price), EnchantTable::GetData(1)->EnchantPriceCost);

    // In each round the three stats rise to their caps before the remodelling. The level must
    // stand at the grade's lower bound at the start and at its upper bound at the end, so a
    // remodelling that skipped or repeated a level fails in the next round.
    for (int grade = 1; grade <= 5; ++grade) {
        EXPECT_EQ(shop.BuildingLevel(), shop.BuildingGradeMinLevel());
        while (!shop.IsMaxEnchantPrice()) {
            // Read before the upgrade, since afterwards GetNextValue speaks of the level beyond.
            const int promised = shop.GetNextValue(BuildStat::Price);
            shop.EnChantUpgrade(BuildStat::Price);
            ASSERT_EQ(shop.GetCurrentValue(BuildStat::Price), promised);
        }
        while (!shop.IsMaxEnchantSeat()) shop.EnChantUpgrade(BuildStat::Seat);
        while (!shop.IsMaxEnchantWait()) shop.EnChantUpgrade(BuildStat::Wait);
        EXPECT_EQ(shop.BuildingLevel(), shop.BuildingGradeMaxLevel());
        shop.BuildingRemodeling();
    }
    // The fifth remodelling finds no sixth grade and leaves the building at 5.
    EXPECT_EQ(shop.GradeLevel(), 5);
    EXPECT_EQ(shop.Seat(), 1 + 10 + 2);
    EXPECT_EQ(shop.Waitng(), 3 + 10 + 2);
    // At the top there is no next row: the value is -1 and the cost is negative, which a caller
    // must not take for a price. An upgrade asked for all the same leaves the level at 100.
    EXPECT_EQ(shop.GetNextValue(BuildStat::Seat), -1);
    EXPECT_LT(shop.GetEnchanCost(BuildStat::Price), 0);
    shop.EnChantUpgrade(BuildStat::Price);
    EXPECT_EQ(shop.GetLevel(BuildStat::Price), 100);
}

TEST_F(BuildingTest, AnUpgradeCostKeepsAllItsBits) {
    mKind.Multiple_UpgradePrice = 1024;
    const BuildingStat stat(mKind, BuildStat::Price, 99);
    // The product has to pass 2^32 for the next check to mean anything, as a smaller one could
    // survive a cut to 32 bits.
    ASSERT_GT(stat.NextEnchantCost(), int64_t{1} << 32);
    EXPECT_EQ(stat.NextEnchantCost(), EnchantTable::GetData(100)->EnchantPriceCost * 1024);
}

TEST_F(BuildingTest, ThePriceSumsItsFactorsAndDoublesBeforeRounding) {
    EXPECT_EQ(LoadOnly({kCoffee}).Buff_Price(), 52) << "the street favours cafes";

    const Building& burger = LoadOnly({.id = kBurger, .grade = 2});
    // 1.5 x 55 is 82.5, cut to 82. With the gold buff the doubling comes first, 2 x 82.5 = 165,
    // where doubling the rounded price would give 164.
    EXPECT_EQ(burger.Buff_Price(), 82);
    User().AddGoldBuffTime(60);
    EXPECT_EQ(burger.Buff_Price(), 165);
    EXPECT_EQ(burger.DefaultPrice(), 82);
    EXPECT_EQ(burger.DefualtPricePerSec(), burger.PricePerSec() / 2);

    // Two minutes outlast the gold buff. If it still ran, the price below would be 280 instead of
    // 140.
    WallClock::Advance(TimeSpan::FromMinutes(2));
    Place(1, 0);
    User().SetBuffValue(4);
    EXPECT_EQ(burger.Buff_Price(), 140) << "(1 + 0.5 + 0.05 + 1) x 55";
}

TEST_F(BuildingTest, OnlyTheShownGoldPerMinuteTruncates) {
    const Building cheap = Custom(7, 2, 8);
    // 7 gold over 8 seconds is cut to 0 before seats and minutes multiply it; cutting 1.75 instead
    // would show 60. The default figure keeps the fraction: 1.75 x 60 = 105.
    EXPECT_EQ(cheap.PricePerMin(), 0);
    EXPECT_EQ(cheap.DefaultPricePerMin(), 105);
    // 7 x 2 / 8 is exact in binary, so the float needs no tolerance.
    EXPECT_EQ(cheap.PricePerSec(), 1.75f);
}

TEST_F(BuildingTest, AdsShortenAConstructionAcrossRestarts) {
    LoadStreet(1, {});
    Building* hotel = Buildings().AddBuilding(kHotel, 1, Top, false);
    hotel->ReduceTime_ADView();
    Buildings().SaveBulidingData();
    // The save holds the start of the work and the number of ads, not the seconds left, so these
    // are worked out again after a restart.
    EXPECT_EQ(Prefs::GetString("SAVE_STREET_BUILDING_KEY"),
              R"([{"ID":14,"SlotIndex":1,"UniqueKey":3,"GoldLevel":0,"SeatLevel":0,"WatingLevel":0,"mGradeLevel":1,)"
              R"("mBuildTime":"01/03/2024 12:00:00","IsOperateBuilding":false,"mADViewCount":1,"Direction":"Top"}])");

    SetClock("2024-01-03 12:05");
    Restart();
    hotel = Buildings().Buildings().at(0);
    // Five minutes have passed, so 1200 seconds were left right after the first ad.
    EXPECT_EQ(hotel->GetConstructionRemainTime(), 900);
    hotel->ReduceTime_ADView();
    hotel->ReduceTime_ADView();
    EXPECT_EQ(hotel->GetConstructionRemainTime(), 0);
    // Reaching 0 does not finish the building. It still waits for SetOperateBuilding, and -1 then
    // tells a finished building from one that is merely due.
    EXPECT_TRUE(Buildings().CompleteBuildings().empty());
    hotel->SetOperateBuilding();
    EXPECT_EQ(hotel->GetConstructionRemainTime(), -1);
}

TEST_F(BuildingTest, NoSlotEverGetsASecondBuilding) {
    Restart();
    EXPECT_EQ(Buildings().GetBuildingsTotalCount(), 2) << "the first visit was still pending";
    // Three refusals, all of them null: a slot that is taken, an index below the row, and a kind
    // that the table lacks.
    EXPECT_FALSE(Buildings().AddBuilding(kCoffee, 0, Bottom, true));
    EXPECT_FALSE(Buildings().AddBuilding(kCoffee, -1, Bottom, true));
    EXPECT_FALSE(Buildings().AddBuilding(99, 1, Bottom, true));
    EXPECT_EQ(Buildings().GetBuildingsTotalCount(), 2);
}

TEST_F(BuildingTest, ANewBuildingNeverGetsAnIdThatAnotherHolds) {
    LoadStreet(1, {});
    // A counter that was lost, or cut to 32 bits on its way through a backup, stands below the ids in use. A damaged id
    // far above the counter is not followed, as counting on from it would reach the top.
    const struct {
        PrefValue counter;
        int secondId;
        // The ids in use after two additions. With the counter at 1 and ids 1 and 2 taken, the new
        // ones are 3 and 4; with 1 and INT_MAX taken, they are 2 and 3.
        std::set<int> ids;
    } cases[] = {
        {"x", 2, {1, 2, 3, 4}},
        {-7, 2, {1, 2, 3, 4}},
        {1, 2, {1, 2, 3, 4}},
        {"x", INT_MAX, {1, 2, 3, INT_MAX}},
        // What the game counts on to.
        {INT_MAX - 2, 2, {1, 2, INT_MAX - 1, INT_MAX}},
    };
    for (const auto& [counter, secondId, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(counter) + " " + std::to_string(secondId));
        Prefs::SetString(
            Config::SAVE_STREET_BUILDING_KEY,
            Json(Json::List{Json::Map{{"ID", 1}, {"SlotIndex", 0}, {"UniqueKey", 1}},
                            Json::Map{{"ID", 5}, {"SlotIndex", 0}, {"UniqueKey", secondId}, {"Direction", "Top"}}})
                .Dump());
        RestartWith(Config::SAVE_UNIQUE_KEY, counter);
        Buildings().AddBuilding(kCoffee, 1, Bottom, true);
        // Makes the second id depend on what was saved, not on a counter in memory.
        Restart();
        Buildings().AddBuilding(kBurger, 1, Top, true);
        ExpectItsBackupRestores();

        std::set<int> ids;
        for (const Building* building : Buildings().Buildings()) ids.insert(building->UniqueKey);
        EXPECT_EQ(ids, expected);
    }
}

TEST_F(BuildingTest, DamagedBuildingsAreSkippedOrRepaired) {
    LoadStreet(1, {});
    RestartWith(Config::SAVE_STREET_BUILDING_KEY, R"([null,{"ID":99,"UniqueKey":1,"SlotIndex":0},{"ID":1,"SlotIndex":0},
        {"ID":1,"UniqueKey":1,"SlotIndex":"0"},{"ID":1,"UniqueKey":1,"SlotIndex":4},{"ID":1,"UniqueKey":1,"SlotIndex":-1},
        {"ID":1,"UniqueKey":1,"SlotIndex":0,"Direction":"None"},
        {"ID":5,"UniqueKey":2,"SlotIndex":1,"mGradeLevel":9,"GoldLevel":5000,"SeatLevel":-4,"WatingLevel":"2",
         "mBuildTime":7,"IsOperateBuilding":"TRUE","mADViewCount":-1,"Direction":"top"},
        {"ID":1,"UniqueKey":3,"SlotIndex":1,"Direction":"Top"},{"ID":1,"UniqueKey":4,"SlotIndex":0}])");
    // Two of the ten entries survive. An unknown kind, a missing key, a bad slot or the direction
    // "None" drops an entry, and so does a slot already held, as for key 3. A missing direction
    // does not, as key 4 shows. Other bad values are repaired: GoldLevel 5000 becomes 100,
    // SeatLevel -4 becomes 0 and the text "2" becomes 2.
    ASSERT_EQ(Buildings().GetBuildingsTotalCount(), 2);
    EXPECT_EQ(Buildings().Buildings()[0]->getSaveData().Dump(),
              R"({"ID":5,"SlotIndex":1,"UniqueKey":2,"GoldLevel":100,"SeatLevel":0,"WatingLevel":2,"mGradeLevel":5,)"
              R"("mBuildTime":"01/01/0001 00:00:00","IsOperateBuilding":true,"mADViewCount":0,"Direction":"Top"})");
    EXPECT_EQ(Buildings().Buildings()[1]->GradeLevel(), 1);

    // A stored level is held to the cap of the stored grade, which is as far as upgrades go.
    struct Levels {
        Shop stored;
        // The levels expected after loading. At grade 1, 100/10/3 is cut to 10/2/2; at grade 2, a
        // price level of 25 fits and stays, while a wait of 5 becomes 4.
        int price, seat, wait;
    };
    for (const auto& [stored, price, seat, wait] : {Levels{{.grade = 1, .price = 100, .seat = 10, .wait = 3}, 10, 2, 2},
                                                    Levels{{.grade = 2, .price = 25, .seat = 4, .wait = 5}, 25, 4, 4},
                                                    Levels{{.grade = 4, .price = 99, .seat = 6, .wait = 11}, 99, 6, 10},
                                                    Levels{{.grade = 5, .price = 101, .seat = 10}, 100, 10, 0}}) {
        SCOPED_TRACE(stored.grade);
        const Building& shop = LoadOnly(stored);
        EXPECT_EQ(shop.GetLevel(BuildStat::Price), price);
        EXPECT_EQ(shop.GetLevel(BuildStat::Seat), seat);
        EXPECT_EQ(shop.GetLevel(BuildStat::Wait), wait);
        EXPECT_EQ(shop.IsMaxEnchantPrice(), price == BuildingStat::MostLevel(BuildStat::Price, stored.grade));
        ExpectItsBackupRestores();
    }

    // A list that breaks off cannot be parsed at all, so no entry is rescued from it.
    RestartWith(Config::SAVE_STREET_BUILDING_KEY, R"([{"ID":1,"Slo)");
    EXPECT_EQ(Buildings().CompleteBuildings().size(), 2u) << "the default buildings";
}

TEST_F(BuildingTest, SumsAndOrdersCountTheCompleteBuildings) {
    LoadStreet(1, {{kCoffee, 0, Bottom, 3, 30}, {kCoffee, 1, Bottom, 1, 2}, {kBurger, 0, Top, 2, 12, 1}});
    // Fetched before the site is added, so it holds the two finished cafes, the better earner
    // first.
    const auto all = Buildings().GetBuildingListWithType(Bottom, BuildingType::None, true, true);
    Building* site = Buildings().AddBuilding(kCoffee, 2, Bottom, false);

    // 30 + 2 + 12 for the price levels and 1 for a seat level; the site adds nothing.
    EXPECT_EQ(Buildings().GetTotalLevel(), 45);
    EXPECT_EQ(Buildings().GetTotalGuest(), 4);
    // Unlike the sums, this count includes the site, which is the third cafe.
    EXPECT_THAT(Buildings().GetBuildingAllCount(), ElementsAre(3, 1, 0, 0, 0));
    EXPECT_EQ(Buildings().GetTypeBuildingTopGrade(BuildingType::Cafe, Bottom), 3);
    // No cafe stands in the top row, yet the answer is 1, not 0.
    EXPECT_EQ(Buildings().GetTypeBuildingTopGrade(BuildingType::Cafe, Top), 1);
    EXPECT_THAT(all, ElementsAre(Buildings().GetBestPricepermin(), Buildings().GetWorstPricepermin()));
    EXPECT_THAT(Buildings().GetBuildingListWithType(Bottom, BuildingType::Cafe, false, false),
                ElementsAre(site, all[1], all[0]));
    const float perSecond = Buildings().GetBuildingGoldPerSecDefault();
    EXPECT_EQ(RecordManager::Instance().Get(RecordType::GoldPerSec), FloorToInt(perSecond));

    Buildings().DestroyBuiliding(all[0]);
    EXPECT_EQ(Buildings().GetTypeBuildingTopGrade(BuildingType::Cafe, Bottom), 1);
    Restart();
    // 2 + 12 + 1 are left, so the removal reached the save.
    EXPECT_EQ(Buildings().GetTotalLevel(), 15);
}

TEST_F(BuildingTest, AnEmptyStreetHasHarmlessSums) {
    LoadStreet(1, {});
    // 1 is a floor, not a starting value, as the 45 in the test above has nothing added to it.
    EXPECT_EQ(Buildings().GetTotalLevel(), 1);
    EXPECT_EQ(Buildings().GetAverageTotalGuest(), 0);
    EXPECT_FALSE(Buildings().GetBestPricepermin());
    EXPECT_FALSE(Buildings().GetWorstPricepermin());
}

}  // namespace
