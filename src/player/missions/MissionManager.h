#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "foundation/ZK_Singleton.h"
#include "player/missions/Mission.h"

// Counts, resets and pays the day and week missions. The missions stay in place until the next `LoadDatas`.
class MissionManager : public ZK_Singleton<MissionManager> {
public:
    void LoadDatas();
    void SaveDayMissionData();
    void SaveWeekMissionData();

    // Today's missions in the order of the draw; a new day draws anew first.
    const std::vector<Mission*>& getDayActiveMission();
    // The first call on a Monday resets them.
    const std::vector<Mission*>& getWeekMissions();
    const std::vector<Mission*>& DayMissions() { return getDayActiveMission(); }
    const std::vector<Mission*>& WeekMissions() { return getWeekMissions(); }

    void AddValue(MissionType type, int value);
    // Grants the reward of a mission that has reached its goal, once.
    void OnCompleteMission(Mission* mission);

    bool IsValidReward_Day();
    bool IsValidReward_Week();
    // Also raises `OnNewBadge`.
    bool IsValidReward();

    static inline Event<MissionType> OnChangeMission;
    static inline Event<> OnNewBadge;

private:
    void LoadDayMIssionData();
    void LoadWeekMissionData();
    // Each tells whether the mission counted last has reached its goal.
    bool CountForDay(MissionType type, int value);
    bool CountForWeek();

    std::vector<Mission> m_DayMissions;
    std::vector<Mission> m_WeekMissions;
    std::vector<Mission*> m_activeMission;
    std::vector<Mission*> mActiveWeekMissions;
};
