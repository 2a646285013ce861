#pragma once

#include "engine/base/DateTime.h"
#include "foundation/ZK_Singleton.h"

// The seven-day cycle of daily rewards, which starts over after a missed day.
class AttendanceManager : public ZK_Singleton<AttendanceManager> {
public:
    static constexpr int kCycleDays = 7;

    // Today's reward is still open.
    bool Valid() const;
    // The day of the cycle to take next, from 0. It is 7 for the rest of the day on which the last one was taken.
    int ContinousDayNum() const;
    DateTime LastTime() const { return m_lastTime; }

    // Takes today; the reward itself is granted by the screen.
    void OnReward();

    void SaveData() const;
    void LoadData();

private:
    DateTime m_lastTime;
    int mDaysTaken = 0;
};
