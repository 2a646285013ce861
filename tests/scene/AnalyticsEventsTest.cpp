/*
 * Drives the LogEvent methods of GameLayer with chosen inputs and compares the event names that
 * Analytics collected. Both tests are tables walked from top to bottom, and TakeEvents empties the
 * collection, so a row sees what its own call logged. The milestone test also follows the value
 * kept in Prefs, which carries over from one row to the next.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/base/Prefs.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/JSONObject.h"
#include "platform/Reporting.h"
#include "player/shop/ShopTable.h"
#include "scene/GameLayer.h"
#include "tests/support/ShippedTables.h"

namespace {

// Passed as the default to GetInt, so a key that was never written can be told from a stored
// number.
constexpr int kNothingStored = -1;

TEST(AnalyticsEvents, APropertyJumpReportsOnlyTheHighestMilestonePassedAndEachOnce) {
    const ConfigChange change;
    ConfigTable().InsertData(JSONObject(R"({"LogPropertyValues": "1/5/10"})"));
    // The rows build on each other, so their order matters. A milestone must be exceeded: 10'000
    // logs nothing for the 1, while 60'000 passes the 5 (50'000), skips value_1 and stores the
    // next milestone, 100'000. Passing the last one stores 200'000'000, after which even
    // 2'000'000'000 is silent.
    const struct {
        int points;
        std::vector<std::string> events;
        int stored;
    } steps[] = {
        {10'000, {}, kNothingStored}, {60'000, {"value_5"}, 100'000},       {70'000, {}, 100'000},
        {100'000, {}, 100'000},       {150'000, {"value_10"}, 200'000'000}, {2'000'000'000, {}, 200'000'000},
    };
    for (const auto& [points, events, stored] : steps) {
        GameLayer::LogEvent_Property(points);
        EXPECT_EQ(Analytics::TakeEvents(), events) << points;
        EXPECT_EQ(Prefs::GetInt(Config::SAVE_ANALYTICS_VALUE, kNothingStored), stored) << points;
    }
}

TEST(AnalyticsEvents, NumberedEventsKeepToTheirRanges) {
    ShopData freeGold;
    freeGold.id = 10;
    ShopData freeDiamonds;
    freeDiamonds.id = 11;
    ShopData starter;
    starter.id = 1;
    // Neighbouring arguments pin the limits: a sale is logged at 10 but not at 11, a purchase from
    // street 2, an upgrade from 3. A null shop entry must be accepted and log nothing.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[] { GameLayer::LogEvent_SellStreet(10); }, {"sell_10"}},
        {[] { GameLayer::LogEvent_SellStreet(11); }, {}},
        {[] { GameLayer::LogEvent_BuyStreet(1); }, {}},
        {[] { GameLayer::LogEvent_BuyStreet(2); }, {"buy_street_2"}},
        {[] { GameLayer::LogEvnet_BuildingUpgrade(2); }, {}},
        {[] { GameLayer::LogEvnet_BuildingUpgrade(3); }, {"upgrade_3"}},
        {[] { GameLayer::LogEvent_Build(8); }, {"buy_wineshop"}},
        {[] { GameLayer::LogEvent_Build(12); }, {"buy_gamecenter"}},
        {[] { GameLayer::LogEvent_Build(14); }, {"buy_hotel"}},
        {[] { GameLayer::LogEvent_Build(9); }, {}},
        {[&] { GameLayer::LogEvent_Purchase(&freeGold); }, {"ad_free_gold"}},
        {[&] { GameLayer::LogEvent_Purchase(&freeDiamonds); }, {"ad_free_dia"}},
        {[&] { GameLayer::LogEvent_Purchase(&starter); }, {}},
        {[] { GameLayer::LogEvent_Purchase(nullptr); }, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].first();
        EXPECT_EQ(Analytics::TakeEvents(), cases[i].second) << "case " << i;
    }
}

}  // namespace
