/*
 * Tracks the daily reward through two stored values, the last day taken and the days taken in the
 * cycle. Whether today is open and which day comes next are derived from them on each call.
 */
#include "player/AttendanceManager.h"

#include "engine/base/Prefs.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/VLUser.h"
#include "screens/street/hud/NewBadgeManager.h"

bool AttendanceManager::Valid() const {
    return m_lastTime.Date() != WallClock::Today();
}

int AttendanceManager::ContinousDayNum() const {
    if (WallClock::Today() - m_lastTime.Date() > TimeSpan::FromDays(1)) return 0;
    // After seven days taken, the next day gives 7 % 7 = 0, a new cycle.
    return Valid() ? mDaysTaken % kCycleDays : mDaysTaken;
}

void AttendanceManager::OnReward() {
    // Must precede the new date, which changes what ContinousDayNum returns.
    mDaysTaken = ContinousDayNum() + 1;
    m_lastTime = WallClock::Today();
    SaveData();
    if (NewBadgeManager::HasInstance()) NewBadgeManager::Instance()->RefreshAttendanceBadge();
}

void AttendanceManager::SaveData() const {
    Stored::SetDate(Config::SAVE_ATTENDANCE_KEY, m_lastTime);
    Prefs::SetInt(Config::SAVE_ATTENDANCE_INDEX_KEY, mDaysTaken);
}

void AttendanceManager::LoadData() {
    m_lastTime = Stored::GetDay(Config::SAVE_ATTENDANCE_KEY, VLUser::Instance().QuitTime()).value_or(DateTime());
    mDaysTaken = Stored::GetCount(Config::SAVE_ATTENDANCE_INDEX_KEY) % kCycleDays;
}
