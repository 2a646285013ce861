#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "foundation/ZK_Singleton.h"
#include "world/buildings/BuildingTypes.h"

struct LocalNotification;

// Knows when constructions and landscape diamonds fall due, and tells a player who has left the game of the soonest.
class NotificationManager : public ZK_Singleton<NotificationManager> {
public:
    // The platform's service needs no setting up.
    void Init_Notification() {}

    // A later report for a slot replaces the earlier one.
    void AddBuildingComplete(BuildingSlotLocateDir row, int slotIndex, float remainingSeconds);
    void DeleteBuildingComplete(BuildingSlotLocateDir row, int slotIndex);
    void AddDiaGain(int slotIndex, float remainingSeconds);
    void DeleteDiaGain(int slotIndex);
    // For the start of the game scene, before its slots report: the times may be those of another street.
    void ClearDueTimes();

    // Replaces the schedule, unless the push switch is off.
    void ScheduleLocalNotification();
    void CancelAllLocalNotification();
    void TestNotification();
    static LocalNotification CreateNotification(std::string body, int64_t secondsAhead);

private:
    using DueTimes = std::map<int, DateTime>;

    // Drops the times that have passed, and gives the whole seconds until the soonest of the others.
    static std::optional<int64_t> SecondsToSoonest(DueTimes& times);

    DueTimes mBuildingPush;
    DueTimes mDiaPush;
};
