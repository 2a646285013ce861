/*
 * Checks the collection of landscapes: drawing, levelling, placing, selling, storing and naming
 * them. The first draw of a kind adds the landscape and later ones add pieces, which Upgrade
 * spends on levels and a sale turns into gold. Buffs come from placed landscapes, so tests of
 * buffs go through Place, while tests of pieces can do with Draw. Damaged saves are fed in through
 * RestartWith and compared with what is written back.
 */
#include <set>

#include "foundation/ConfigTable.h"
#include "tests/support/WorldFixture.h"
#include "ui/localisation/LangPack.h"

namespace {

using LandScapeTest = WorldFixture;

constexpr int kFlowerBed = 1;
constexpr int kStreetLamp = 5;
constexpr int kTopiary = 13;
constexpr int kTreeHouse = 20;

void Draw(int id, int times = 1) {
    for (int i = 0; i < times; ++i) LandScapeManager::Instance().AddLandScape(*LandScapeTable::GetData(id));
}

TEST_F(LandScapeTest, DuplicatesBecomeLevelsAndAtTheTopDiamonds) {
    Draw(kTopiary, 2);
    LandScape& land = *Lands().GetLandScape(kTopiary);
    EXPECT_TRUE(land.IsNew);
    land.Upgrade();
    EXPECT_EQ(land.EnchantLevel(), 1);

    // Four draws in all make one landscape and three pieces. One piece left at level 2 shows that
    // two were spent on the way.
    Draw(kTopiary, 2);
    const float promised = land.NextBuffValue_2();
    land.Upgrade();
    Lands().SaveLandScapeData();
    EXPECT_EQ(land.GetBuffValue_2(), promised);
    EXPECT_EQ(Prefs::GetString("SAVE_LANDSCAPE_KEY"),
              R"([{"ID":13,"EnchantLevel":2,"LandSlotIndex":-1,"CurrentCount":1}])");

    // At the top level a duplicate no longer adds a piece, so the count stays at 1 and diamonds
    // are paid instead. The list of rewards starts at grade 1, so index 2 is grade 3.
    land.SetEnchantLevel(99);
    Draw(kTopiary);
    EXPECT_EQ(land.CurrentPieceCount(), 1);
    EXPECT_EQ(Purse().Diamond(), ConfigTable::LandScapeMaxGradeRewardDia()[2]);
}

TEST_F(LandScapeTest, OnlyPlacedLandscapesGiveBuffs) {
    Draw(kTopiary);
    Place(kStreetLamp, 0);
    EXPECT_FALSE(Lands().IsBuffCheck()) << "a bubble is no buff";

    Place(kTopiary, 1);
    Place(kFlowerBed, 2);
    // The sums must come back from the stored plots. The price buff is 0.2 from the topiary and
    // 0.05 from the flower bed.
    Restart();
    EXPECT_FLOAT_EQ(Lands().GetLandScapeBuffType(BuffType::Price), 0.25f);
    EXPECT_FLOAT_EQ(Lands().GetLandScapeBuffType(BuffType::ProductionTime), 0.03f);
    const Building& shop = *Buildings().Buildings().at(0);
    // The production buff shortens the time: 1 - 0.03 leaves 0.97 of the table's value.
    EXPECT_FLOAT_EQ(shop.GuestUseTime(), 0.97f * static_cast<float>(shop.Data()->GuestUseTime));

    Lands().RealeaseAllSlotIndext();
    EXPECT_FALSE(Lands().IsBuffCheck());
}

TEST_F(LandScapeTest, ASalePaysForEveryPieceAndLeavesTheLandscapeInPlace) {
    LandScape& land = Place(kTopiary, 0);
    // With no pieces a sale brings a flat 500 gold, on top of the 5000 at the start, and no
    // ticket.
    EXPECT_EQ(Lands().SellLandScape(&land), 0);
    EXPECT_EQ(Purse().Gold(), 5500);

    land.SetEnchantLevel(30);
    Draw(kTopiary, 3);
    // The pieces already spent on reaching level 30 are paid for along with the three spare ones.
    const int pieces = land.CurrentEnchantData()->TotalNeedCount + 3;
    // A rate above 1 takes luck out of the sale below, which still gives a single ticket.
    ASSERT_GT(LandScapeManager::GetSellTicketRatesLandScape(&land), 1);
    EXPECT_EQ(Lands().SellLandScape(&land), 1);
    EXPECT_EQ(Purse().Gold(), 6000 + pieces * ConfigTable::LandScapeSellGoldValue(3));
    EXPECT_EQ(Purse().VipGachaTicket(), 1);
    EXPECT_EQ(land.CurrentPieceCount(), 0);
    // The landscape still gives a buff, so the sale has not taken it off its plot.
    EXPECT_FLOAT_EQ(Lands().Buff_Price(), 0.2f);
}

TEST_F(LandScapeTest, ADrawReachesEveryRowOfItsGrade) {
    std::set<int> drawn;
    // If the five rows are equally likely, one of them is missed in 100 draws with a chance of
    // about 5 x 0.8^100, or one in a billion.
    for (int i = 0; i < 100; ++i) drawn.insert(LandScapeManager::GetGachaLandScapeWithGrade(2)->id);
    EXPECT_EQ(drawn, (std::set{6, 7, 8, 9, 10}));
    EXPECT_FALSE(LandScapeManager::GetGachaLandScapeWithGrade(6));
}

TEST_F(LandScapeTest, DamagedLandscapesAreSkippedOrRepaired) {
    RestartWith(Config::SAVE_LANDSCAPE_KEY, R"([[],{"ID":99,"EnchantLevel":1},{"ID":4},
        {"ID":1,"EnchantLevel":500,"LandSlotIndex":2,"CurrentCount":-5},{"ID":1,"EnchantLevel":3},
        {"ID":2,"EnchantLevel":0,"LandSlotIndex":2,"CurrentCount":1619},
        {"ID":3,"EnchantLevel":7,"LandSlotIndex":20,"CurrentCount":1618}])");
    // The first entry of a kind wins, so the second one with ID 1 does not lower the level. A plot
    // that is taken or out of range costs a landscape its place, not its existence: IDs 2 and 3
    // are kept with -1. A level of 500 becomes 99, and 0 becomes 1.
    ExpectItsBackupRestores();
    Lands().SaveLandScapeData();
    EXPECT_EQ(Prefs::GetString(Config::SAVE_LANDSCAPE_KEY),
              R"([{"ID":1,"EnchantLevel":99,"LandSlotIndex":2,"CurrentCount":0},)"
              R"({"ID":2,"EnchantLevel":1,"LandSlotIndex":-1,"CurrentCount":1619},)"
              R"({"ID":3,"EnchantLevel":7,"LandSlotIndex":-1,"CurrentCount":1618}])");

    // Cut off, empty or not a text at all: each gives an empty collection.
    for (const PrefValue& list : std::vector<PrefValue>{R"([{"ID":1,)", "", 3}) {
        RestartWith(Config::SAVE_LANDSCAPE_KEY, list);
        EXPECT_TRUE(Lands().LandScapes().empty());
        EXPECT_FALSE(Lands().IsBuffCheck());
    }
}

// A draw adds a piece to any landscape below its top level, until the player levels it by hand.
TEST_F(LandScapeTest, PiecesArePilingUpWithoutEnd) {
    RestartWith(Config::SAVE_LANDSCAPE_KEY, R"([{"ID":13,"EnchantLevel":1,"LandSlotIndex":0,"CurrentCount":5000}])");
    LandScape& land = *Lands().GetLandScape(kTopiary);
    EXPECT_EQ(land.CurrentPieceCount(), 5000);
    Draw(kTopiary);
    Lands().SaveLandScapeData();
    EXPECT_EQ(Prefs::GetString(Config::SAVE_LANDSCAPE_KEY),
              R"([{"ID":13,"EnchantLevel":1,"LandSlotIndex":0,"CurrentCount":5001}])");
    ExpectItsBackupRestores();
    EXPECT_EQ(Lands().GetLandScape(kTopiary)->CurrentPieceCount(), 5001);

    // They all count in a sale, and a level-up takes only its own.
    Lands().GetLandScape(kTopiary)->Upgrade();
    EXPECT_EQ(Lands().GetLandScape(kTopiary)->CurrentPieceCount(),
              5001 - LandScapeEnchantsTable::GetData(1)->NeedCount);
    RestartWith(Config::SAVE_LANDSCAPE_KEY, R"([{"ID":13,"EnchantLevel":1,"CurrentCount":2147483647}])");
    Draw(kTopiary);
    // The count stops at the largest int instead of wrapping round to a negative one.
    EXPECT_EQ(Lands().GetLandScape(kTopiary)->CurrentPieceCount(), 2147483647);
    // The sum needs 64 bits, as the count alone already fills an int.
    EXPECT_EQ(LandScapeManager::GetSellGoldLandScape(Lands().GetLandScape(kTopiary)),
              500 + int64_t{2147483647} * ConfigTable::LandScapeSellGoldValue(3));
}

TEST_F(LandScapeTest, OnlyLongKoreanNamesBreakIntoLines) {
    LangPack::ChangeLangType(LangType::KOR);
    // Seven characters with their spaces are broken at both spaces, while the five of the next
    // name stay on one line.
    EXPECT_EQ(LandScapeTable::GetData(kTreeHouse)->name(), "나무\n위의\n집");
    EXPECT_EQ(LandScapeTable::GetData(24)->name(), "수정 나무");
    LangPack::ChangeLangType(LangType::ENG);
    EXPECT_EQ(LandScapeTable::GetData(kTreeHouse)->name(), "Tree House");
}

}  // namespace
