/*
 * Turns happenings in the game into analytics events. The LogEvent methods decide whether a
 * happening is reported and pick its name; the AnalyticsLogEvent overloads build the text, with a
 * number appended where there is one, and pass it to Analytics::LogEvent. Only the property report
 * keeps state: the points of the next milestone stay in Prefs, so that a milestone is not reported
 * again after a restart.
 */
#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "platform/Reporting.h"
#include "player/shop/ShopTable.h"
#include "scene/GameLayer.h"
#include "world/streets/StreetManager.h"

namespace {

constexpr int kWineShop = 8;
constexpr int kGameCenter = 12;
constexpr int kHotel = 14;
constexpr int kFreeGoldOffer = 10;
constexpr int kFreeDiamondOffer = 11;
constexpr int kLastReportedRebirth = 10;
constexpr int kFirstReportedGrade = 3;
// Stored as the next milestone once all have been passed.
constexpr int kNoMilestoneLeft = 2 * Config::CONST_LOG_PROPERTY_MULTIPLE * Config::CONST_LOG_PROPERTY_MULTIPLE;

// Multiplies in double, because a product of two ints could overflow before ToInt sees it.
int PointsOf(int milestone) {
    return ToInt(static_cast<double>(milestone) * Config::CONST_LOG_PROPERTY_MULTIPLE);
}

}  // namespace

void GameLayer::AnalyticsLogEvent(LogEventName name) {
    AnalyticsLogEvent(NameOf(name));
}

void GameLayer::AnalyticsLogEvent(LogEventName prefix, int number) {
    AnalyticsLogEvent(std::string(NameOf(prefix)) + std::to_string(number));
}

void GameLayer::AnalyticsLogEvent(std::string_view name) {
    Analytics::LogEvent(name);
}

void GameLayer::LogEvent_Build(int buildingId) {
    if (buildingId == kWineShop) AnalyticsLogEvent(LogEventName::buy_wineshop);
    if (buildingId == kGameCenter) AnalyticsLogEvent(LogEventName::buy_gamecenter);
    if (buildingId == kHotel) AnalyticsLogEvent(LogEventName::buy_hotel);
}

void GameLayer::LogEvent_SellStreet(int rebirths) {
    // The tenth rebirth is sent as sell_10, the eleventh not at all.
    if (rebirths <= kLastReportedRebirth) AnalyticsLogEvent(LogEventName::sell_, rebirths);
}

void GameLayer::LogEvent_BuyStreet(int streetId) {
    if (streetId > StreetManager::kFirstStreet) AnalyticsLogEvent(LogEventName::buy_street_, streetId);
}

void GameLayer::LogEvnet_BuildingUpgrade(int grade) {
    if (grade >= kFirstReportedGrade) AnalyticsLogEvent(LogEventName::upgrade_, grade);
}

void GameLayer::LogEvent_Property(int value) {
    const std::vector<int>& milestones = ConfigTable::LogPropertyValues();
    // The milestones must ascend. If the multiple were 100 and the milestones 1 and 5, their
    // points would be 100 and 500: a value of 300 finds 5 ahead, reports value_1 and stores 500. A
    // value of exactly 100 has not passed 1 yet.
    const auto ahead = std::ranges::lower_bound(milestones, value, {}, PointsOf);
    // Also catches an empty list, in which front and prev below would find no element.
    if (ahead == milestones.begin()) return;
    const int due = Prefs::GetInt(Config::SAVE_ANALYTICS_VALUE, PointsOf(milestones.front()));
    if (due >= kNoMilestoneLeft || due >= value) return;

    const int passed = *std::prev(ahead);
    const int next = ahead == milestones.end() ? kNoMilestoneLeft : PointsOf(*ahead);
    LogInfo("Event Name = value_" + std::to_string(passed));
    LogInfo("Actual Value = " + std::to_string(next));
    Prefs::SetInt(Config::SAVE_ANALYTICS_VALUE, next);
    AnalyticsLogEvent(LogEventName::value_, passed);
}

void GameLayer::LogEvent_Purchase(const ShopData* offer) {
    if (!offer) return;
    if (offer->id == kFreeGoldOffer) AnalyticsLogEvent(LogEventName::ad_free_gold);
    if (offer->id == kFreeDiamondOffer) AnalyticsLogEvent(LogEventName::ad_free_dia);
}
