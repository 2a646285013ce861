#pragma once

#include <vector>

#include "engine/base/DateTime.h"

// Decides when the day and week missions start over, and draws each day's missions.
class MissionCalendar {
public:
    // Today's draw is still to be made. A clock that was set back makes none.
    bool CheckInitDayMission() const { return WallClock::Today() > mDayMissionDate.Date(); }
    // Today's positions in the list of day missions; `isinit` tells whether this call drew them.
    const std::vector<int>& GetRandomDayIndex(bool& isinit);
    // Three of the first five missions, then two of the next five.
    static std::vector<int> GetRandomDayindexValue();
    // Draws for today and stores the result.
    void SaveDayMissionIndex();
    void SaveDayMissionDate() const;
    void LoadDayMissionDate();
    void LoadDayMissionIndex();

    // True for the first check of a Monday.
    bool CheckInitWeekData();
    void SaveWeekMissionDate() const;
    void LoadWeekMissionDate();

private:
    DateTime mDayMissionDate;
    std::vector<int> mDayMissionsRandom;
    DateTime mWeekDate;
};
