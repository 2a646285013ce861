/*
 * Ties each game table to a row reader and to the column rules the reader cannot express, and runs
 * `TableCheck` with both. `Problems` picks one table by name, while `CheckReplacements` walks the
 * list and checks the tables it finds in a folder. References look into the rows loaded at that
 * moment, so the tables they point to must be loaded before a check runs.
 */
#include "foundation/tables/GameTables.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Assets.h"
#include "foundation/ConfigTable.h"
#include "foundation/tables/TableCheck.h"
#include "player/AdvertisementTable.h"
#include "player/Award.h"
#include "player/MarketingTable.h"
#include "player/VLUser.h"
#include "player/missions/Mission.h"
#include "player/missions/TimeMission.h"
#include "player/rewards/RewardPoolTable.h"
#include "player/shop/ShopTable.h"
#include "player/tutorial/TutorialTable.h"
#include "scene/guests/GuestTable.h"
#include "world/buildings/BuildingTable.h"
#include "world/buildings/EnchantTable.h"
#include "world/landscapes/LandScapeTable.h"
#include "world/streets/Property.h"
#include "world/streets/StreetTable.h"

namespace fs = std::filesystem;

namespace {

// One of the game's tables: how its rows are read, and what its reader cannot tell.
struct Table {
    std::string_view name;
    TableCheck::ReadRow read;
    TableCheck::Rules rules;
};

// Takes the name and the row type from the table class. The reader made here fills a row of its
// own, not the rows the class has loaded.
template <class RowTable>
Table Rows(TableCheck::Rules rules = {}) {
    return {RowTable::tableName, TableCheck::RowsOf<RowTable>(), std::move(rules)};
}

const std::vector<Table>& Tables() {
    using TableCheck::RowOf;
    // Built on the first call and kept until the program ends, so the reference that `Named`
    // returns stays valid.
    static const std::vector<Table> tables = [] {
        const TableCheck::Rules rewardPools{.references = {{"RewardPoolID", RowOf<RewardPoolTable>()}}};
        // A copy, so that time missions share the check of "RewardPoolID" and add signed columns
        // without changing the rules the other tables use.
        TableCheck::Rules timeMissions = rewardPools;
        timeMissions.signedColumns = {"IncreaseGoal", "TargetID"};
        // This stores a test and looks nothing up yet, so the list can be built before any table
        // is loaded.
        const auto buildings = RowOf<BuildingTable>();
        // A column that uses -1 for "none" needs two entries, as "NextID" shows: `signedColumns`
        // lets -1 past the sign check, and the set given to `RowOf` lets it past the reference
        // check. A -5 there would still name no row.
        return std::vector<Table>{
            Rows<GuestTable>(),
            {ConfigTable::tableName,
             [](const JSONObject& row) { ConfigTable().InsertData(row); },
             {.rates = {"GuestIDRates", "BasicGacha1to3StarRates", "RareGacha3to5StarRates", "StreetGuestRandomValue",
                        "ADViewRates", "GiftBallonDefaultRareRate", "TimeMissionRandomValueRate"},
              .positive = {"StreetGuestIntervalOfBuildingCount"},
              .references = {{"StreetReStartLimitID", RowOf<StreetTable>()}}}},
            Rows<RewardPoolTable>({.rates = {"RewardRates"}, .notes = {"Note"}}),
            Rows<BuildingTable>({.references = {{"OpenStreetIndex", RowOf<StreetTable>()}}}),
            Rows<StreetTable>(
                {.signedColumns = {"GuestDefaultBadLimit"},
                 .references = {{"DefaultBuilding_ID_B", buildings}, {"DefaultBuilding_ID_T", buildings}}}),
            Rows<EnchantTable>(),
            Rows<MarketingTable>(),
            Rows<LandScapeEnchantsTable>(),
            Rows<LandScapeTable>(),
            Rows<TimeMissionTable>(timeMissions),
            Rows<MissionTable>(rewardPools),
            Rows<ShopTable>(rewardPools),
            Rows<AdvertisementTable>(),
            Rows<TutorialTable>(
                {.signedColumns = {"NextID", "Phase"}, .references = {{"NextID", RowOf<TutorialTable>({-1})}}}),
            Rows<AwardTable>(),
            Rows<PropertyTable>(),
        };
    }();
    return tables;
}

const Table& Named(std::string_view name) {
    const auto table = std::ranges::find(Tables(), name, &Table::name);
    if (table == Tables().end()) throw std::out_of_range(fmt::format("There is no table {}.", name));
    return *table;
}

}  // namespace

std::vector<std::string_view> GameTables::Names() {
    std::vector<std::string_view> names;
    for (const Table& table : Tables()) names.push_back(table.name);
    return names;
}

std::vector<std::string> GameTables::Problems(std::string_view tableName, std::string_view text) {
    const Table& table = Named(tableName);
    return TableCheck::Problems(table.name, text, table.read, table.rules);
}

void GameTables::CheckReplacements(const fs::path& folder) {
    std::vector<std::string> problems;
    for (const Table& table : Tables()) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code error;
        if (!is_regular_file(folder / DataTable::ResourcePath(table.name), error)) continue;
        // Rows name rows of other tables, which are then loaded as the game would load them.
        VLUser::LoadTables();
        // The text is read through the assets and not from `folder` directly, so this relies on
        // `folder` being the root that is searched first.
        const std::vector<std::string> found = Problems(table.name, DataTable::ReadResource(table.name).value_or(""));
        problems.insert(problems.end(), found.begin(), found.end());
    }
    // Thrown after the loop, so that one error can list the problems of several tables, one to a
    // line.
    if (!problems.empty()) throw AssetError(fmt::format("{}", fmt::join(problems, "\n")));
}
