/*
 * Checks the streets: which one is selected, what the move to the next one asks for, what a move
 * or a rebirth leaves behind, and which slots are locked. The selection and the list of streets
 * are stored under separate keys, so damage to one must not spoil the other. A move and a rebirth
 * take full effect with the reload that follows, which is why the tests call Restart before they
 * look at the new street.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/base/Time.h"
#include "tests/support/WorldFixture.h"
#include "world/office/MyOfficeBoxAwardManager.h"

namespace {

using StreetTest = WorldFixture;
using testing::StartsWith;

TEST_F(StreetTest, AFirstStartStoresSevenStreetsAndSelectsTheFirst) {
    EXPECT_EQ(Streets().Streets().size(), 7u);
    EXPECT_EQ(Prefs::GetInt("SAVE_SELECT_STAGE_KEY"), 1);
    EXPECT_THAT(Prefs::GetString("SAVE_STREET_KEY"),
                StartsWith(R"([{"ID":1,"IsComplete":0,"IsFirst":1,"DiaSlot_T":0,"DiaSlot_B":0},{"ID":2,)"));
}

TEST_F(StreetTest, AnUnusableSelectionGivesTheFirstStreet) {
    // Below and above the seven streets, then values of the wrong type. "4" would name a street if
    // it were converted, but it is not.
    for (const PrefValue& selection : std::vector<PrefValue>{0, 8, -3, "4", 2.5f}) {
        RestartWith(Config::SAVE_SELECT_STREET_KEY, selection);
        EXPECT_EQ(Streets().SelectStreet()->Id(), 1);
    }
}

TEST_F(StreetTest, DamagedStreetsAreMadeAnewAndTheRestIsKept) {
    Prefs::SetInt(Config::SAVE_SELECT_STREET_KEY, 3);
    RestartWith(Config::SAVE_STREET_KEY, R"([7,{"ID":2},{"ID":99,"IsComplete":1},{"ID":4,"IsComplete":"1"},
        {"ID":3,"IsComplete":1,"IsFirst":0,"DiaSlot_B":50,"DiaSlot_T":-2},{"ID":3,"IsComplete":0}])");
    EXPECT_EQ(Streets().Streets().size(), 7u);
    // The first entry with ID 3 wins over the later one, and its slot counts are brought into
    // range: 50 becomes 1 and -2 becomes 0.
    EXPECT_EQ(Streets().SelectStreet()->getSaveData().Dump(),
              R"({"ID":3,"IsComplete":1,"IsFirst":0,"DiaSlot_T":0,"DiaSlot_B":1})");
    ExpectItsBackupRestores();

    for (const PrefValue& list : std::vector<PrefValue>{R"([{"ID":1,"IsCo)", "", "{}", 5}) {
        RestartWith(Config::SAVE_STREET_KEY, list);
        EXPECT_EQ(Streets().Streets().size(), 7u);
        // The selection outlives the loss of the list, as it has its own key.
        EXPECT_EQ(Streets().SelectStreet()->Id(), 3);
    }
}

TEST_F(StreetTest, TheNextStreetNeedsTheBuildingsAndMoreThanItsPrice) {
    using enum NextStreetReturn;
    const auto checkWith = [](int64_t gold) {
        Purse().SetGold(gold);
        return Streets().CheckIsAvailableNextStreet();
    };
    const int64_t price = StreetTable::GetData(2)->GoldPrice();
    // Having exactly the price is not enough; one gold more leaves the buildings as the sole
    // obstacle.
    EXPECT_EQ(checkWith(price), BothFali);
    EXPECT_EQ(checkWith(price + 1), NeedSlot);

    LoadStreet(1, {{1, 0}, {1, 1}, {1, 2}, {1, 0, Top}, {1, 1, Top}});
    EXPECT_EQ(checkWith(price), NeedGold);
    EXPECT_EQ(checkWith(price + 1), Success);

    // With dia set, diamonds take the place of gold: 51 of them are enough even with no gold at
    // all. Again the price itself, 50, does not suffice.
    Streets().gold = Streets().dia = 50;
    Purse().SetDiamond(50);
    EXPECT_EQ(checkWith(price), NeedDia);
    Purse().SetDiamond(51);
    EXPECT_EQ(checkWith(0), Success);
}

TEST_F(StreetTest, MovingOnLeavesTheBuildingsBehindAndEarnsTheAward) {
    const LandScape& land = Place(1, 0);
    ASSERT_TRUE(Streets().NextStreetMove());
    // The game stands still from here until the reload.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Prefs::GetString(Config::SAVE_STREET_BUILDING_KEY), "[]");
    EXPECT_FALSE(land.IsEquip());

    Restart();
    EXPECT_EQ(Streets().SelectStreet()->Id(), 2);
    EXPECT_TRUE(Streets().GetStreet(1)->IsComplete);
    EXPECT_TRUE(MyOfficeBoxAwardManager::Instance().IsStreetComplete(1));
    EXPECT_EQ(Streets().GetNeedValue(), StreetTable::GetData(3)->GoldPrice());
    // The list was stored empty, but the first visit to the second street puts two buildings
    // there.
    EXPECT_EQ(Buildings().CompleteBuildings().size(), 2u);
}

TEST_F(StreetTest, NoStreetFollowsTheLast) {
    LoadStreet(7, {{}});
    // A copy of the whole store, so that a move that wrote anything before it failed would be
    // noticed.
    const PrefMap before = Prefs::All();
    EXPECT_FALSE(Streets().NextStreetMove());
    EXPECT_EQ(Prefs::All(), before);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StreetTest, ARebirthStartsOverButKeepsTheDiamondSlots) {
    LoadStreet(5, {{}});
    Purse().AddGold(123456);
    Streets().PurchaseDiaSlot(Top);
    ASSERT_TRUE(Streets().CheckReStart());
    ASSERT_TRUE(Streets().SellAllVelloran());

    Restart();
    EXPECT_EQ(Purse().Gold(), 5000);
    EXPECT_EQ(Streets().SelectStreet()->Id(), 1);
    EXPECT_EQ(User().SellCount(), 1);
    const Street& left = *Streets().GetStreet(5);
    // The street left behind counts as unvisited again, although its bought slot stays.
    EXPECT_TRUE(left.IsFirst);
    // The first locked index equals the number of slots, which means that none is locked.
    EXPECT_EQ(left.FirstDiaLock(Top), left.SlotCount(Top));
}

TEST_F(StreetTest, DiamondSlotsOpenFromTheInnerEndOfTheirRow) {
    LoadStreet(7, {});
    EXPECT_FALSE(Streets().IsDiaLock(7, Bottom));
    EXPECT_TRUE(Streets().IsDiaLock(8, Bottom));
    // Slots open in order of their index, so this purchase opens 8 and leaves 9 locked. The rows
    // count separately: in the top row 7 is still locked.
    Streets().PurchaseDiaSlot(Bottom);
    EXPECT_TRUE(Streets().CheckDiaPurchase(8, Bottom));
    EXPECT_TRUE(Streets().IsDiaLock(9, Bottom));
    EXPECT_FALSE(Streets().IsDiaLock(6, Top));
    EXPECT_TRUE(Streets().IsDiaLock(7, Top));
}

TEST_F(StreetTest, GuestsDrawTheFavouredTypesEvenly) {
    LoadStreet(4, {});
    std::map<BuildingType, int> draws;
    for (int i = 0; i < 1000; ++i) ++draws[Streets().GetGuestStreetBuildType()];
    // For 1000 even draws the standard deviation is about 16, so a margin of 60 lets chance fail
    // the test very rarely.
    EXPECT_NEAR(draws[BuildingType::Cafe], 500, 60);
    // The two types make up all the draws, so no other type was drawn.
    EXPECT_EQ(draws[BuildingType::Cafe] + draws[BuildingType::Leisure], 1000);
}

}  // namespace
