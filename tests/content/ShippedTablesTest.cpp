/*
 * Holds the shipped tables to what the game code relies on: cells that parse, lists of matching
 * length, ids that resolve and text keys that exist. The first tests hand table text to the table
 * check, either as shipped or with one spot damaged by a helper, and compare the problems it
 * reports. Another starts the driver on a replaced table, to see that the same problems stop it.
 * The rest read the raw text or the loaded rows and compare them with fixed expectations.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <numeric>
#include <set>

#include "engine/base/Assets.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "foundation/tables/GameTables.h"
#include "platform/Files.h"
#include "player/AdvertisementTable.h"
#include "player/AttendanceManager.h"
#include "player/Award.h"
#include "player/MarketingTable.h"
#include "player/missions/Mission.h"
#include "player/missions/TimeMission.h"
#include "player/rewards/RewardPoolTable.h"
#include "player/shop/ShopTable.h"
#include "tests/support/PlayerFixture.h"
#include "tools/driver/Driver.h"
#include "ui/localisation/LangPack.h"

using testing::ElementsAre;
using testing::SizeIs;

// What the code takes for granted about the shipped tables.
class ShippedTables : public PlayerFixture {};

namespace {

// Held as size_t, so that it compares with the sizes of lists and bounds their indexes without a
// sign conversion.
constexpr size_t kGrades = Config::CONST_MAX_GRADE_LEVEL;

// Throws rather than returning null, so a row that names a missing pool fails its test with the
// pool's id, and the callers can use the result directly.
const RewardPoolData& Pool(int id) {
    const RewardPoolData* pool = RewardPoolTable::GetData(id);
    if (!pool) throw std::out_of_range("No reward pool " + std::to_string(id));
    return *pool;
}

// A reward popup keeps one amount for each currency, so a second entry would replace the first.
bool HasOneEntryPerCurrency(const RewardPoolData& pool) {
    std::set<RewardType> currencies;
    for (const RewardType type : pool.RewardTypes) {
        // Both of these count as gold, so a pool with Gold and GoldPerSec has two entries but one
        // currency, and is refused.
        const bool paysGold = type == RewardType::GoldPerSec || type == RewardType::TotalGoldLevel;
        currencies.insert(paysGold ? RewardType::Gold : type);
    }
    // The set drops repeats, so the sizes agree only if no currency came twice. An empty pool
    // passes.
    return currencies.size() == pool.RewardTypes.size();
}

// Each shipped table, read by its own rows.
std::vector<std::string> ShippedTableProblems() {
    std::vector<std::string> all;
    for (const std::string_view table : GameTables::Names()) {
        // A table that cannot be read is checked as empty text, which leaves the verdict to the
        // check and lets the loop go on to the other tables.
        const auto problems = GameTables::Problems(table, DataTable::ReadResource(table).value_or(""));
        all.insert(all.end(), problems.begin(), problems.end());
    }
    return all;
}

// Damaged compares its cell argument with this marker, so this very text cannot be written into a
// table as a cell.
constexpr std::string_view kNoColumn = "(none)";

// A shipped table with the cell of one line replaced; without the column for `kNoColumn`, and with a column that no
// reader knows for an unknown column.
std::string Damaged(std::string_view tableName, std::string_view column, size_t line, std::string_view cell) {
    const std::string text = DataTable::ReadResource(tableName).value();
    const auto lines = Split(text, '\n');
    const auto header = Split(lines.front(), '\t');
    // For an unknown column this is the position just past the header's last cell, which the loop
    // below recognises by the header's size.
    const auto at = std::ranges::find(header, column) - header.begin();
    std::string damaged;
    for (size_t index = 0; index < lines.size(); ++index) {
        // Splitting leaves an empty piece after the final line break, and without this test it
        // would become a row. An empty line inside the table would be dropped too, and the lines
        // after it would move up by one.
        if (lines[index].empty()) continue;
        const auto split = Split(lines[index], '\t');
        std::vector<std::string> cells(split.begin(), split.end());
        if (at == std::ssize(header)) {
            // Each row gets a filler as well, so that the rows stay as wide as the header and the
            // unknown column is the only damage. The line and the cell asked for play no part
            // here.
            cells.emplace_back(index == 0 ? column : "1");
        } else if (cell == kNoColumn) {
            // The cell goes from the header and from each row, so the rows still match the header
            // and `line` plays no part.
            cells.erase(cells.begin() + at);
        } else if (index == line - 1) {
            cells[static_cast<size_t>(at)] = cell;
        }
        damaged += fmt::format("{}\n", fmt::join(cells, "\t"));
    }
    return damaged;
}

}  // namespace

TEST_F(ShippedTables, EachTableReadsAsItsRowsMeanIt) {
    EXPECT_THAT(ShippedTableProblems(), testing::IsEmpty());
}

// Each damage, found at its file and line.
TEST_F(ShippedTables, TheCheckFindsWhatTheLoaderRunsOn) {
    // The changed text goes straight to the check and no file is written; the path in the expected
    // messages goes with the table's name alone.
    const auto damaged = [](std::string_view table, std::string_view column, size_t line, std::string_view cell) {
        return GameTables::Problems(table, Damaged(table, column, line, cell));
    };
    const auto buildings = [&](std::string_view column, std::string_view cell) {
        return damaged("Buildings", column, 3, cell);
    };
    const auto enchants = [&](std::string_view column, std::string_view cell) {
        return damaged("Enchants", column, 4, cell);
    };
    // The number 1e40 is well formed, but a float ends near 3.4e38, so it is reported like NaN. In
    // a list cell only the offending part is named: of 0.6/1.25 the message holds 1.25. BasicPrise
    // is misspelt on purpose, to act as the unknown column.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {buildings("BasicPrice", kNoColumn), "tables/Buildings.tsv:1: The column BasicPrice is missing."},
        {buildings("BasicPrice", "abc"), "tables/Buildings.tsv:3: BasicPrice \"abc\" is not a 32-bit whole number."},
        {buildings("Multiple_UpgradePrice", "NaN"),
         "tables/Buildings.tsv:3: Multiple_UpgradePrice \"NaN\" is not a finite number."},
        {buildings("Multiple_UpgradePrice", "1e40"),
         "tables/Buildings.tsv:3: Multiple_UpgradePrice \"1e40\" is not a finite number."},
        {buildings("OpenStreetIndex", "42"), "tables/Buildings.tsv:3: OpenStreetIndex 42 names no row."},
        {buildings("BasicPrise", ""), "tables/Buildings.tsv:1: The column BasicPrise is read by nothing."},
        {buildings("BuildTime", "-10"), "tables/Buildings.tsv:3: BuildTime -10 is negative."},
        {enchants("EnchantPriceCost", "-1000000"), "tables/Enchants.tsv:4: EnchantPriceCost -1000000 is negative."},
        {enchants("EnchantSeatCost", "x"), "tables/Enchants.tsv:4: EnchantSeatCost \"x\" is not a whole number."},
        {damaged("RewardPools", "RewardValues", 3, "-100000"),
         "tables/RewardPools.tsv:3: RewardValues -100000 is negative."},
        {damaged("Award", "RewardDiaValue", 2, "-500"), "tables/Award.tsv:2: RewardDiaValue -500 is negative."},
        {damaged("Config", "ADViewRates", 2, "0.6/1.25"),
         "tables/Config.tsv:2: ADViewRates 1.25 is a rate outside 0 to 1."},
        {damaged("Config", "StreetGuestIntervalOfBuildingCount", 2, "4/3/0/2/1"),
         "tables/Config.tsv:2: StreetGuestIntervalOfBuildingCount 0 is not above 0."},
    };
    // One expected element means exactly one problem, so a check that also reported a consequence
    // of the same damage would fail.
    for (const auto& [problems, expected] : cases) EXPECT_THAT(problems, ElementsAre(expected));
}

// Tables that hide the shipped ones are checked at the start, as the tests check the shipped ones.
TEST(ReplacedTables, OneThatFailsItsCheckStopsTheStartAtItsFileAndLine) {
    // The line is 0 where a whole column is removed, since Damaged does not look at it then.
    struct Damage {
        std::string_view table, column;
        size_t line;
        std::string_view cell, problem;
    };
    const Damage damages[] = {
        {"Enchants", "EnchantPriceCost", 4, "-1000000",
         "tables/Enchants.tsv:4: EnchantPriceCost -1000000 is negative."},
        {"Enchants", "EnchantSeatCost", 4, "x", "tables/Enchants.tsv:4: EnchantSeatCost \"x\" is not a whole number."},
        {"Buildings", "BasicPrice", 0, kNoColumn, "tables/Buildings.tsv:1: The column BasicPrice is missing."},
        {"Buildings", "BasicPrice", 3, "abc",
         "tables/Buildings.tsv:3: BasicPrice \"abc\" is not a 32-bit whole number."},
        {"Buildings", "BasicPrice", 3, "-160", "tables/Buildings.tsv:3: BasicPrice -160 is negative."},
        {"Buildings", "Multiple_UpgradePrice", 3, "NaN",
         "tables/Buildings.tsv:3: Multiple_UpgradePrice \"NaN\" is not a finite number."},
        {"Buildings", "Multiple_UpgradePrice", 3, "1e40",
         "tables/Buildings.tsv:3: Multiple_UpgradePrice \"1e40\" is not a finite number."},
        {"Config", "StreetGuestIntervalOfBuildingCount", 2, "4/3/0/2/1",
         "tables/Config.tsv:2: StreetGuestIntervalOfBuildingCount 0 is not above 0."},
    };
    // Runs the driver on an asset folder with just this table and on a fresh data folder. The
    // result tells whether the run left anything in the data folder, which stands for a start that
    // went through. It is read after Quit, so that what is written on leaving counts too. The
    // folders are declared before the driver and so outlive it.
    const auto start = [](const std::string& table, const std::string& text) {
        const TemporaryFolder assets;
        const TemporaryFolder data;
        WriteFileAtomically(assets.Path() / DataTable::ResourcePath(table), text);
        Driver::Options options;
        options.dataDir = data.Path();
        options.assets = assets.Path();
        Driver driver(options);
        driver.Quit();
        return !is_empty(data.Path());
    };
    for (const auto& [table, column, line, cell, problem] : damages) {
        SCOPED_TRACE(problem);
        // The type must be AssetError, while the text is matched in part, so the message may say
        // more than the problem itself.
        EXPECT_THAT([&] { start(std::string(table), Damaged(table, column, line, cell)); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(std::string(problem))));
    }
    // The counterpart to the loop above: the same tables, replaced but undamaged, must start.
    // Otherwise the errors could come from the replacing and not from the damage.
    for (const std::string_view table : {"Enchants", "Buildings", "Config"}) {
        EXPECT_TRUE(start(std::string(table), DataTable::ReadResource(table).value())) << table;
    }
}

TEST_F(ShippedTables, CellsArePlainIdsUniqueAndNamesTranslated) {
    const auto files = Assets::List("tables");
    // With no files the loop would run zero times and the test would pass without having checked a
    // cell.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // The language tables are exempt, so quotes and commas in their texts are not judged by
        // the rules below.
        if (file.ends_with("Langs.tsv")) continue;
        SCOPED_TRACE(file);
        const std::string text = Assets::ReadText(file).value();
        const auto lines = Split(text, '\n');
        const auto columns = Split(lines.front(), '\t');
        std::set<std::string_view> ids;
        for (const std::string_view line : std::span(lines).subspan(1)) {
            if (line.empty()) continue;
            const auto cells = Split(line, '\t');
            // This has to stop the test, because the loop below uses the cell's position as an
            // index into the header, and a longer row would read past its end.
            ASSERT_THAT(cells, SizeIs(columns.size())) << line;
            for (size_t i = 0; i < cells.size(); ++i) {
                const std::string_view cell = cells[i];
                EXPECT_FALSE(cell.starts_with('"')) << cell;
                // Finds numbers with separators: 1,000 is no number as it stands but becomes one
                // without its comma, so it fails. Plain 1000 passes, and so does a word, which is
                // no number either way.
                EXPECT_FALSE(!ParseDouble(cell) && ParseDouble(Replace(cell, ",", ""))) << cell;
                EXPECT_FALSE(columns[i].starts_with("Name") && cell.empty()) << line;
                // The insert is reached only in the ID column, and `second` is false for an id met
                // before. The set is made anew for each file, so two tables may use the same id.
                EXPECT_TRUE(columns[i] != "ID" || ids.insert(cell).second) << line;
            }
        }
    }
}

TEST_F(ShippedTables, ConfigHasEveryColumnAndListLength) {
    const std::string text = DataTable::ReadResource(ConfigTable::tableName).value();
// Turns each entry of the column list into its quoted name, so the header is compared with the
// list in the code and not with a copy kept here. The order of the columns is free, but a missing
// or an extra one fails.
#define COLUMN_NAME(Type, Name) #Name,
    EXPECT_THAT(Split(Split(text, '\n').front(), '\t'),
                testing::UnorderedElementsAreArray<std::string_view>({CONFIG_TABLE_COLUMNS(COLUMN_NAME)}));
#undef COLUMN_NAME

    EXPECT_EQ(ConfigTable::DayMissionCount(), 5);
    EXPECT_LE(ConfigTable::BusEnterMultipleCount(), 2) << "A bus must empty before the next one comes";
    EXPECT_THAT(ConfigTable::StreetGuestIntervalOfBuildingCount(), SizeIs(5));
    EXPECT_THAT(ConfigTable::BuildingSlotOpenSlotLevels(), SizeIs(10));
    // These lists are held to one entry for each grade, so a new grade needs a new value in each
    // of them.
    for (const size_t size :
         {ConfigTable::GradeForGoldTimes().size(), ConfigTable::LandScapeMaxGradeRewardDia().size(),
          ConfigTable::LandScapeSellBaseValueGrade().size(), ConfigTable::LandScapeSellTicketValueGrade().size(),
          ConfigTable::LandScapeBubbleGoldGrades().size()}) {
        EXPECT_EQ(size, kGrades);
    }
    for (const auto& rates :
         {ConfigTable::GuestIDRates(), ConfigTable::BasicGacha1to3StarRates(), ConfigTable::RareGacha3to5StarRates(),
          ConfigTable::StreetGuestRandomValue(), ConfigTable::ADViewRates()}) {
        // The rates share out one whole roll, so they must add up to 1. The start value 0.0 makes
        // the sum a double, and the tolerance takes up the rounding of decimal fractions.
        EXPECT_NEAR(std::accumulate(rates.begin(), rates.end(), 0.0), 1, 1e-5);
    }

    const std::vector<int>& thresholds = ConfigTable::LogPropertyValues();
    ASSERT_FALSE(thresholds.empty());
    // Searches for a neighbour that is not larger than the one before it, so finding none means
    // strictly rising values: 10, 20, 20 fails at the equal pair.
    EXPECT_EQ(std::ranges::adjacent_find(thresholds, std::greater_equal()), thresholds.end());
    EXPECT_LT(thresholds.back(), 20000);
}

TEST_F(ShippedTables, EveryStatCanReachItsCapInEveryGrade) {
    const std::vector<int>& priceCaps = ConfigTable::GradeGoldUpLevel();
    ASSERT_THAT(priceCaps, SizeIs(kGrades));
    EXPECT_EQ(priceCaps.back(), ConfigTable::MaxBuildGoldEnchant());
    // Seats and waiting places go through the same checks, each with its caps by grade, its
    // overall maximum and its factor against the price level.
    for (const auto& [caps, top, unlockFactor] :
         {std::tuple(ConfigTable::GradeSeatUpLevel(), ConfigTable::MaxBuildSeatEnchant(),
                     ConfigTable::SeatToGoldTimes()),
          std::tuple(ConfigTable::GradeWaitUpLevel(), ConfigTable::MaxBuildWatingEnchant(),
                     ConfigTable::WaitingToGoldTimes())}) {
        ASSERT_THAT(caps, SizeIs(kGrades));
        EXPECT_EQ(caps.back(), top);
        EXPECT_EQ(unlockFactor % 2, 0);
        // The price level of a grade must reach the factor times the cap: with a factor of 2 and a
        // cap of 10, the price cap has to be at least 20. Index 0 is not compared.
        for (size_t grade = 1; grade < kGrades; ++grade) EXPECT_GE(priceCaps[grade], unlockFactor * caps[grade]);
    }
}

TEST_F(ShippedTables, RewardPools) {
    for (const RewardPoolData& pool : RewardPoolTable::Datas()) {
        SCOPED_TRACE(pool.id);
        // Types, ids and values are parallel lists, where one position describes one reward, so
        // their lengths must agree.
        const size_t count = pool.RewardTypes.size();
        EXPECT_THAT(pool.RewardIDs, SizeIs(count));
        EXPECT_THAT(pool.RewardValues, testing::AllOf(SizeIs(count), testing::Each(testing::Gt(0))));
        // Only the other kinds need rates: one for each entry, and at least two entries to choose
        // from.
        if (pool.rewardProvideType == RewardProvideType::Normal) continue;
        EXPECT_GT(count, 1u);
        EXPECT_THAT(pool.RewardRates, SizeIs(count));
    }
    // The number of the day serves as the pool's id, so the pools from 1 to the length of the
    // cycle must exist.
    for (int day = 1; day <= AttendanceManager::kCycleDays; ++day)
        EXPECT_TRUE(HasOneEntryPerCurrency(Pool(day))) << day;
    EXPECT_TRUE(HasOneEntryPerCurrency(Pool(Config::CONST_REWARDPOOLDATA_TUTORIAL)));
    EXPECT_THAT(Pool(GuestSatisfaction::GoodWowRewardID).RewardTypes,
                testing::AllOf(SizeIs(kGrades), testing::Each(testing::AnyOf(RewardType::Gold, RewardType::Diamond,
                                                                             RewardType::GoldPerSec))));
    // The office box and the two balloons show their first result, so even the highest roll must yield one.
    for (const int id : {26, 41, 42}) {
        // BandOf gives an optional, which counts as true whenever it holds a band, even band 0.
        EXPECT_TRUE(Pool(id).rewardProvideType == RewardProvideType::Normal || Util::BandOf(Pool(id).RewardRates, 1))
            << id;
    }
}

TEST_F(ShippedTables, DayAndWeekMissions) {
    std::set<MissionType> dayTypes;
    for (const MissionData& row : MissionTable::Datas()) {
        SCOPED_TRACE(row.id);
        // Comparing the two conditions checks both directions: a week row must count the daily
        // missions, and no other row may.
        EXPECT_EQ(row.DayOrWeek == DayOrWeek::Week, row.MissionType == MissionType::DaylyMissionCount);
        if (row.DayOrWeek == DayOrWeek::Day) dayTypes.insert(row.MissionType);
        EXPECT_GT(Mission(&row).MaxValue(), 0);
        EXPECT_EQ(Pool(row.RewardPoolID).Count(), 1);
        EXPECT_TRUE(LangPack::ContainsKey(row.LangDes));
        // The search leaves out the closing brace, so a placeholder with a format, such as {0:N0},
        // is found as well. A text must have one exactly when the row adds its level.
        EXPECT_EQ(LangPack::Get(row.LangDes).find("{0") != std::string::npos, row.IsAddLevel());
    }
    // Ten different types here and ten day rows below mean that no two day missions share a type.
    EXPECT_THAT(dayTypes, SizeIs(10));
    EXPECT_THAT(MissionTable::GetDayDatas(), SizeIs(10));
    EXPECT_FALSE(MissionTable::GetWeekDatas().empty());
}

TEST_F(ShippedTables, TimeMissions) {
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 101, 102, 103}) {
        ASSERT_TRUE(TimeMissionTable::GetData(id)) << id;
        // Ties the ids to the type in both directions: of those listed, the ones above 100 are
        // first missions and the others are not.
        EXPECT_EQ(TimeMissionTable::GetData(id)->Type == TimeMissionType::FirstMission, id > 100) << id;
    }
    // Sorts the targets but keeps repeats, so the order of the rows does not matter, while two
    // missions for the same target still fail the comparison at the end.
    std::multiset<int> targets;
    for (const TimeMissionData& row : TimeMissionTable::Datas()) {
        SCOPED_TRACE(row.id);
        if (row.Type == TimeMissionType::GuestAttractCount) {
            targets.insert(row.TargetID);
        } else {
            EXPECT_EQ(row.TargetID, -1) << "It would be picked as a guest mission";
        }
        EXPECT_GT(row.DefualtGoal, 0);
        EXPECT_GT(row.LimitTime, 0);
        EXPECT_EQ(Pool(row.RewardPoolID).Count(), 1);
        // The key is put together from the type and the target, so a new pair of them needs a text
        // of its own.
        EXPECT_TRUE(LangPack::ContainsKey(Format(row.LangDesFormat, row.Type, row.TargetID)));
    }
    EXPECT_THAT(targets, ElementsAre(0, 1, 2, 3));
}

TEST_F(ShippedTables, Awards) {
    // The targets stay in the order of the table, so the comparisons below fix the order of the
    // rows as well as their number.
    std::map<AwardType, std::vector<int>> targets;
    for (const AwardData& row : AwardTable::Datas()) {
        targets[row.Type].push_back(row.TargetID);
        EXPECT_GT(row.RewardDiaValue, 0);
        EXPECT_TRUE(LangPack::ContainsKey(Format("AlertManager_Award_{0}", row.id))) << row.id;
    }
    // StreetManager::MoveStreet reports the id of the street that is left, so the streets 1 to 6
    // each need a row here. Street 7 is the last one and has a type of its own.
    EXPECT_THAT(targets[AwardType::StreetAward], ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(targets[AwardType::Street7Award], ElementsAre(7));
    EXPECT_THAT(targets[AwardType::AdministrationAward], ElementsAre(0, 1, 2, 3));
    ASSERT_THAT(targets[AwardType::AllAward], SizeIs(1));
    EXPECT_EQ(AwardTable::Datas().back().Type, AwardType::AllAward);
}

TEST_F(ShippedTables, Shop) {
    const auto offer = [](int id) { return ShopTable::GetData(id); };
    // Stops the test before the lines below follow a null pointer.
    ASSERT_TRUE(offer(Config::CONST_SHOPDATA_STARTERPACKAGE_ID) && offer(10) && offer(11));
    EXPECT_EQ(offer(Config::CONST_SHOPDATA_STARTERPACKAGE_ID)->Type, ShopType::Package);
    EXPECT_EQ(offer(10)->PriceType, PriceType::AD);
    EXPECT_EQ(offer(11)->PriceType, PriceType::AD);

    for (const ShopData& row : ShopTable::Datas()) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(HasOneEntryPerCurrency(Pool(row.RewardPoolID)));
        EXPECT_NE(row.PurchaseLimitType, PurchaseLimitType::None);
        // Packages and diamonds are never charged for.
        EXPECT_TRUE(row.Type == ShopType::Other || (row.Price == 0 && row.Index == 0));
    }

    // Cells and rows pair up by position: the listed offers, the auto touch, then its upgrade.
    const auto others = ShopTable::GetData(ShopType::Other);
    // The Index itself is the condition, so this finds the first offer whose Index is not 0.
    // Exactly two rows must remain from there, which is what allows reading special[0] and
    // special[1].
    const auto special = std::ranges::find_if(others, &ShopData::Index);
    ASSERT_EQ(others.end() - special, 2);
    // The Index of the first holds the id of the second, so renumbering the upgrade means changing
    // this row too.
    EXPECT_EQ(special[0]->Index, special[1]->id);
    EXPECT_EQ(special[0]->PurchaseLimitType, PurchaseLimitType::Account);
    EXPECT_EQ(special[0]->PurchaseLimitValue, 1);
    // Not implied by the search above, which stops at the first such offer and does not look at
    // this one.
    EXPECT_NE(special[1]->Index, 0);
}

TEST_F(ShippedTables, CampaignsAndAds) {
    for (const auto type : {MarketingType::Adballon, MarketingType::Radio, MarketingType::TV, MarketingType::SNS}) {
        // A campaign without a row must end the test here, since the next line reads through the
        // pointer.
        ASSERT_TRUE(MarketingTable::GetDataWitType(type));
        EXPECT_GT(MarketingTable::GetDataWitType(type)->MarketingTime, 0);
    }
    EXPECT_NE(AdvertisementTable::GetDataUnitID(ADViewRewardType::Ads_common), "");
    EXPECT_EQ(AdvertisementTable::GetDataUnitID(ADViewRewardType::None), "");
}
