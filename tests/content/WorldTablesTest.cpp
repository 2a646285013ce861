/*
 * Checks the world's data tables against each other and against the rules that the game code
 * builds on them, naming the offending row by its id. Two templates walk all rows of a table type,
 * a third helper looks picture names up, and the tests cover streets, buildings, upgrades,
 * landscapes and rivals in turn. Many limits come from ConfigTable or from live objects built on a
 * row, such as Street and BuildingStat, so a change to a shared constant can fail a test whose own
 * table is unchanged.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/render/Pictures.h"
#include "foundation/ConfigTable.h"
#include "tests/support/WorldFixture.h"
#include "ui/localisation/LangPack.h"
#include "world/buildings/EnchantTable.h"
#include "world/streets/Property.h"

namespace {

using WorldTablesTest = WorldFixture;
using testing::Each;
using testing::Gt;
using testing::SizeIs;

template <class Table>
void ExpectIdsFromOneTo(int last) {
    // On a wrong count ASSERT_EQ returns from this helper alone, which keeps the loop within the
    // rows while the calling test goes on to the next table.
    ASSERT_EQ(std::ssize(Table::Datas()), last) << Table::tableName;
    for (int i = 0; i < last; ++i) EXPECT_EQ(Table::Datas()[i].id, i + 1) << Table::tableName;
}

template <class Table>
void ExpectTexts() {
    for (const BVEntity& row : Table::Datas()) {
        EXPECT_FALSE(row.name().empty() || row.descript().empty()) << Table::tableName << ' ' << row.id;
    }
}

void ExpectPictures(std::initializer_list<std::string> names) {
    for (const std::string& name : names) EXPECT_TRUE(Pictures::Find(name)) << name;
}

TEST_F(WorldTablesTest, RowsAreNumberedWithoutGapsAndNamedInEveryLanguage) {
    ExpectIdsFromOneTo<StreetTable>(StreetManager::kLastStreet);
    ExpectIdsFromOneTo<BuildingTable>(16);
    ExpectIdsFromOneTo<EnchantTable>(ConfigTable::MaxBuildGoldEnchant());
    ExpectIdsFromOneTo<LandScapeTable>(25);
    ExpectIdsFromOneTo<LandScapeEnchantsTable>(LandScape::kMaxLevel);
    for (int language = 0; language < kLanguageCount; ++language) {
        LangPack::ChangeLangType(static_cast<LangType>(language));
        ExpectTexts<StreetTable>();
        ExpectTexts<BuildingTable>();
        ExpectTexts<LandScapeTable>();
        ExpectTexts<PropertyTable>();
    }
}

TEST_F(WorldTablesTest, EveryStreetCanBeLeftWithoutDiamonds) {
    int64_t lastPrice = -1;
    for (const StreetData& data : StreetTable::Datas()) {
        SCOPED_TRACE(data.id);
        const Street street(data);
        // std::exchange hands back the price of the street before and stores this one, so prices
        // must rise strictly. Starting from -1 lets the first street cost 0.
        EXPECT_GT(data.GoldPrice(), std::exchange(lastPrice, data.GoldPrice()));
        EXPECT_LE(data.NextBuildingCondition, street.FirstDiaLock(Bottom) + street.FirstDiaLock(Top));
        for (const auto& defaults : {data.DefaultBuilding_ID_B, data.DefaultBuilding_ID_T}) {
            // Strictly fewer, so that each row of a new street still has an open slot without a
            // building.
            EXPECT_LT(std::ssize(defaults), street.OpenSlot());
            for (const int id : defaults) EXPECT_TRUE(BuildingTable::GetData(id));
        }
        ExpectPictures({data.BackImageName, data.SkyImageName, data.IconName, ToLower(NameOf(data.SunType))});
    }

    const std::vector<int>& levels = ConfigTable::BuildingSlotOpenSlotLevels();
    ASSERT_THAT(levels, SizeIs(StreetTable::Datas().back().BuildingSlotMax));
    // The last slot of a row opens with one diamond slot left unbought.
    for (int open = 2; open < std::ssize(levels); ++open) {
        // With five slots open, for example, levels[5] may ask for no more than four buildings can
        // reach at the top grade.
        EXPECT_LE(levels[open], (open - 1) * ConfigTable::GetGradeMaxLevel(Config::CONST_MAX_GRADE_LEVEL));
    }
}

TEST_F(WorldTablesTest, EveryBuildingHasItsTimesCostsAndPictures) {
    for (const BuildingData& data : BuildingTable::Datas()) {
        SCOPED_TRACE(data.id);
        // Types come in blocks of four ids: 1 to 4 give 0, and 13 to 16 give 3.
        EXPECT_EQ(static_cast<int>(data.BuildType), (data.id - 1) / 4);
        // The outer parentheses keep the macro from splitting the braced list at its commas, and
        // std::array deduces its type only while the four fields share one.
        EXPECT_THAT((std::array{data.GuestUseTime, data.BuildTime, data.BasicSeat, data.BasicWating}), Each(Gt(0)));
        EXPECT_GT(data.BasicPrice, data.GuestUseTime);
        EXPECT_THAT(data.RemodelingCosts_Gold, SizeIs(4));
        EXPECT_THAT(data.RemodelingCosts_Dia, SizeIs(4));
        for (int grade = 1; grade <= Config::CONST_MAX_GRADE_LEVEL; ++grade) {
            ExpectPictures({data.TypeIconName, data.IconName(grade), "Building/" + data.ImageName(grade)});
        }
    }
}

TEST_F(WorldTablesTest, EveryUpgradeGivesSomethingAndEveryGradeCanBeFilled) {
    const BuildingData& coffee = BuildingTable::Datas().front();
    for (const BuildStat type : {BuildStat::Price, BuildStat::Seat, BuildStat::Wait}) {
        BuildingStat stat(coffee, type, 0);
        EXPECT_LT(stat.NextEnchantCost(), Wealth::kStartingGold / 10);
        // Climbs one level at a time to the top grade's cap. The ASSERT ends the test at the first
        // upgrade that adds nothing.
        for (; !stat.IsAtCap(Config::CONST_MAX_GRADE_LEVEL); stat.OnEnchant()) {
            ASSERT_GT(stat.NextValue(), stat.Value());
            EXPECT_GT(stat.NextEnchantCost(), stat.EnchantCost());
        }
    }
    for (int grade = 1; grade < Config::CONST_MAX_GRADE_LEVEL; ++grade) {
        // Seat and wait levels are converted into price levels by their factors: with a factor of
        // 5 and a seat cap of 10, the price cap of that grade would have to be at least 50.
        const int priceCap = ConfigTable::GradeGoldUpLevel()[grade];
        EXPECT_LE(ConfigTable::GradeSeatUpLevel()[grade] * ConfigTable::SeatToGoldTimes(), priceCap);
        EXPECT_LE(ConfigTable::GradeWaitUpLevel()[grade] * ConfigTable::WaitingToGoldTimes(), priceCap);
    }
}

TEST_F(WorldTablesTest, LandscapesCoverEverySkillAndNeverReduceATimeToZero) {
    std::map<SkillType, float> totals;
    for (const LandScapeData& data : LandScapeTable::Datas()) {
        SCOPED_TRACE(data.id);
        // Five landscapes to a grade: id 5 gives 4 / 5 + 1 = 1, and id 6 gives 2.
        EXPECT_EQ(data.Grade, (data.id - 1) / 5 + 1);
        EXPECT_FALSE(data.HasSkill(SkillType::BubbleGoldPop) && data.HasSkill(SkillType::BubbleDiaPop));
        ExpectPictures({data.ImageName, data.IconName, data.IconName + "_off"});

        LandScape land(data);
        land.SetEnchantLevel(LandScape::kMaxLevel);
        land.SetSlotIndex(0);
        // operator[] enters a skill at 0 when it is first met, so the keys record which skills
        // occur, whatever their buffs come to.
        for (const SkillType skill : {data.SkillType_1, data.SkillType_2}) totals[skill] += land.GetBuffValue(skill);
        EXPECT_GT(LandScapeData::BubbleDiaHours(land.GetBuffValue(SkillType::BubbleDiaPop)), 1);
    }
    // This has to precede the next check, whose operator[] would itself add a missing skill to the
    // map.
    EXPECT_THAT(totals, SizeIs(EnumCount<SkillType>()));
    EXPECT_LT(totals[SkillType::StreetBuildingTimeReduce], 0.7f);
}

TEST_F(WorldTablesTest, ThePlayerStartsBelowSevenRivals) {
    std::set<int> rivals;
    for (const PropertyData& data : PropertyTable::Datas()) {
        ExpectPictures({data.IconName});
        EXPECT_EQ(Property(data).IsDavid(), data.PropertyPoint == 0);
        // The set drops equal points, so its size counts distinct ones and its first element is
        // the lowest rival.
        if (data.PropertyPoint > 0) rivals.insert(data.PropertyPoint);
    }
    // An ASSERT, because the line below dereferences begin(), which an empty set does not allow.
    ASSERT_THAT(rivals, SizeIs(7));
    EXPECT_GT(*rivals.begin(), ConfigTable::PropertyPointMultiple());
}

}  // namespace
