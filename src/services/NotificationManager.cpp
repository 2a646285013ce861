/*
 * Turns the finish times of buildings and diamonds into local notifications. Reports arrive as
 * remaining seconds and are stored as wall-clock times in two maps, so they stay right however
 * much later the schedule is made. `ScheduleLocalNotification` then clears the platform's schedule
 * and sets a 24-hour reminder plus at most one notification per map, for its soonest entry.
 */
#include "services/NotificationManager.h"

#include <algorithm>

#include "engine/base/Logging.h"
#include "foundation/PrefsManager.h"
#include "platform/online/LocalNotifications.h"
#include "ui/localisation/LangPack.h"

namespace {

constexpr const char* kTitle = "Velloran";
constexpr int kBottomRowOffset = 10;
constexpr int64_t kReminderSeconds = 24 * 60 * 60;
constexpr int64_t kTestSeconds = 60;

// Both rows share one map: bottom slot 3 gets key 13, while slot 3 of the other row keeps 3. The
// keys stay apart only while slot indexes are below 10.
int ConstructionKey(BuildingSlotLocateDir row, int slotIndex) {
    return row == BuildingSlotLocateDir::Bottom ? slotIndex + kBottomRowOffset : slotIndex;
}

void Schedule(std::string_view textKey, int64_t secondsAhead) {
    LocalNotifications::Schedule(NotificationManager::CreateNotification(LangPack::Get(textKey), secondsAhead));
}

}  // namespace

void NotificationManager::AddBuildingComplete(BuildingSlotLocateDir row, int slotIndex, float remainingSeconds) {
    mBuildingPush[ConstructionKey(row, slotIndex)] = WallClock::Now().AddSeconds(remainingSeconds);
}

void NotificationManager::DeleteBuildingComplete(BuildingSlotLocateDir row, int slotIndex) {
    mBuildingPush.erase(ConstructionKey(row, slotIndex));
}

void NotificationManager::AddDiaGain(int slotIndex, float remainingSeconds) {
    mDiaPush[slotIndex] = WallClock::Now().AddSeconds(remainingSeconds);
}

void NotificationManager::DeleteDiaGain(int slotIndex) {
    mDiaPush.erase(slotIndex);
}

void NotificationManager::ClearDueTimes() {
    mBuildingPush.clear();
    mDiaPush.clear();
}

void NotificationManager::ScheduleLocalNotification() {
    if (!PrefsManager::IsOnServerPush()) return;
    // Without this, repeated calls would pile up reminders on the platform.
    CancelAllLocalNotification();
    Schedule("LocalNotificationHour24", kReminderSeconds);
    if (const auto seconds = SecondsToSoonest(mDiaPush)) {
        LogInfo(Format("iphone = {0}", *seconds));
        LogInfo(Format("google = {0}", *seconds));
        Schedule("LocalNotification_Dia", *seconds);
    }
    if (const auto seconds = SecondsToSoonest(mBuildingPush)) Schedule("LocalNotification_Building", *seconds);
}

void NotificationManager::CancelAllLocalNotification() {
    if (LocalNotifications::IsAvailable()) LocalNotifications::CancelAll();
}

void NotificationManager::TestNotification() {
    CancelAllLocalNotification();
    LocalNotifications::Schedule(CreateNotification("TestNotification", kTestSeconds));
}

LocalNotification NotificationManager::CreateNotification(std::string body, int64_t secondsAhead) {
    return {kTitle, std::move(body), WallClock::Now().AddSeconds(static_cast<double>(secondsAhead))};
}

std::optional<int64_t> NotificationManager::SecondsToSoonest(DueTimes& times) {
    const DateTime now = WallClock::Now();
    // This erases from the member map itself. An entry due exactly now goes too, so the difference
    // below is above zero.
    std::erase_if(times, [now](const auto& entry) { return entry.second <= now; });
    if (times.empty()) return std::nullopt;
    const DateTime soonest = std::ranges::min_element(times, {}, &DueTimes::value_type::second)->second;
    // The division drops the fraction: 90.7 seconds give 90, and less than one second gives 0.
    return (soonest - now).Ticks() / TimeSpan::kTicksPerSecond;
}
