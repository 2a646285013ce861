/*
 * Sums play time and measures absences from the stored quit time. Saving adds the stretch since
 * the last start and then moves the start to now, so no stretch counts twice.
 */
#include "player/record/PlayClock.h"

#include "engine/base/Logging.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/VLUser.h"

void PlayClock::SaveTotalTime() {
    if (!VLUser::Instance().MaySave()) return;
    const DateTime now = WallClock::Now();
    // A start in the future, after the clock was set back, adds nothing; counting resumes from the
    // new start.
    if (m_StartTime < now && m_StartTime != DateTime()) m_TotalTime += now - m_StartTime;
    m_StartTime = now;
    Stored::SetSpan(Config::SAVE_TOTALTIME_KEY, m_TotalTime);
}

void PlayClock::LoadTotalTime() {
    m_TotalTime = std::max(Stored::GetSpan(Config::SAVE_TOTALTIME_KEY).value_or(TimeSpan()), TimeSpan());
    SaveStartTime();
}

TimeSpan PlayClock::GetQuitTimeDistance() const {
    // With a grace of 5 minutes, 12 minutes away give 7, and 2 give -3.
    return WallClock::Now() - m_quitTime.AddMinutes(Config::CONST_MIN_OFFLINE_REWARD_MIN);
}

void PlayClock::SaveQuitTime() {
    if (!VLUser::Instance().HoldsSave()) return;
    m_quitTime = WallClock::Now();
    LogInfo(m_quitTime.ToString());
    Stored::SetDate(Config::SAVE_QUIT_TIME_KEY, m_quitTime);
}

void PlayClock::LoadQuitTime() {
    m_quitTime = Stored::GetKnownDate(Config::SAVE_QUIT_TIME_KEY).value_or(m_quitTime);
}

TimeSpan PlayClock::AbsenceUntil(DateTime end) const {
    // Never negative: an `end` before the quit gives zero.
    return std::max(std::min(WallClock::Now(), end) - m_quitTime, TimeSpan());
}
