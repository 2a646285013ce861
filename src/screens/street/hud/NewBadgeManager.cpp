/*
 * Switches three HUD badges on or off by asking the mission, time-mission and attendance state
 * anew at each refresh; it keeps no state of its own, so a badge changes only when a refresh is
 * called.
 */
#include "screens/street/hud/NewBadgeManager.h"

#include "engine/layout/Schema.h"
#include "player/AttendanceManager.h"
#include "player/VLUser.h"
#include "player/missions/MissionManager.h"

namespace {

// Hands `due` back, so that a refresh can set its badge and report it in one line.
bool ShowIf(bool due, Node* badge) {
    SetActive(badge, due);
    return due;
}

}  // namespace

REGISTER_COMPONENT(NewBadgeManager, Component);

void NewBadgeManager::Describe(Schema<NewBadgeManager>& schema) {
    schema.Field("m_MissionBadge", &NewBadgeManager::m_MissionBadge);
    schema.Field("m_TimemissionBadge", &NewBadgeManager::m_TimemissionBadge);
    schema.Field("m_Attendance", &NewBadgeManager::m_Attendance);
}

void NewBadgeManager::Refresh() {
    RefreshMissionBadge();
    RefreshTimeMissionBadge();
    RefreshAttendanceBadge();
}

bool NewBadgeManager::RefreshMissionBadge() {
    return ShowIf(MissionManager::Instance().IsValidReward(), m_MissionBadge);
}

bool NewBadgeManager::RefreshTimeMissionBadge() {
    const TimeMission* mission = VLUser::Instance().GetTimeMission();
    // Without a time mission the pointer is null and the badge is hidden.
    return ShowIf(mission && mission->IsComplete(), m_TimemissionBadge);
}

bool NewBadgeManager::RefreshAttendanceBadge() {
    return ShowIf(AttendanceManager::Instance().Valid(), m_Attendance);
}
