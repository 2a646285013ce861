#pragma once

#include <vector>

#include "foundation/Stored.h"
#include "player/missions/TimeMission.h"
#include "world/buildings/BuildingTypes.h"

// Selects the time missions one after another, and counts for the one that runs.
class TimeMissionRunner {
public:
    // The next or running mission. Never null once the record is loaded.
    TimeMission* GetTimeMission() const { return mSelectTimemission; }
    bool IsActiveTimeMission() const { return mSelectTimemission && !mSelectTimemission->IsFailed(); }
    bool IsCheckNewTimeMission() const { return !IsActiveTimeMission(); }

    // Starts the selected mission.
    void ActiveTimemission();
    // Resumes the running mission with that much time.
    void RemainTimeSetting(TimeSpan left) { mFinishTime = WallClock::Now() + left; }
    // Stores the time left, so that it stands still until the mission is resumed.
    void SavePauseTimeMission();
    // The game is back from a pause, during which the countdown stood still.
    void ResumeTimeMission();
    // The mission failed: stops it and selects the next.
    void DeActiveTimemission();
    // The reward was taken: selects the next.
    void ChangeNewTimeMission();
    // Moves on through the introductory missions.
    void SetFirstTimemission();

    void SetTimeMissionValue(TimeMissionType type, int amount);
    void SetTimeMissionGuest(BuildingType type, int amount);

    // The row of the next mission: the due introductory one, or else a drawn one.
    const TimeMissionData* GetTimeMissionData() const;
    TimeMission* GetNewTimeMission();
    // The mission to start: a guest mission gives way to the one for a type that the street favours.
    TimeMission* CheckGuestAttract_ReSetting();

    void SaveTimeMission() const;
    void LoadTimeMission();
    void SavefirstTimemission() const;
    void LoadfirstTimemission();
    // The introductory missions, from 1 to just past the last; a fresh game starts at the first.
    static Stored::IntRange FirstTimemissionRange();

private:
    TimeMission* FindMission(const TimeMissionData* row);
    bool IsCounted(TimeMissionType type) const;
    void Count(int amount);

    std::vector<TimeMission> mTimemissionList;
    TimeMission* mSelectTimemission = nullptr;
    // The introductory mission that is due, from 1; past the last once they are over.
    int firstTimemission = 1;
    // The earliest date until the HUD has started or resumed a mission.
    DateTime mFinishTime;
};
