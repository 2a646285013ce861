#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "foundation/tables/RowTable.h"
#include "player/missions/MissionTypes.h"

// The goal, the time limit and the reward of one time mission.
class TimeMissionData final : public BVEntity {
public:
    void Init(const JSONObject& data) override;
    void Update(const JSONObject& data) override { Init(data); }

    // The goal grows by `IncreaseGoal` with every claim, up to `MaxGoal`.
    bool IsStepped() const { return MaxGoal > 0 && IncreaseGoal > 0; }
    // The goal is drawn between `DefualtGoal` and `MaxGoal` at every start.
    bool IsDrawn() const { return MaxGoal > 0 && IncreaseGoal < 0; }

    TimeMissionType Type = TimeMissionType::FirstMission;
    int RewardPoolID = 0;
    int DefualtGoal = 0;
    int IncreaseGoal = 0;
    int MaxGoal = 0;
    // In minutes.
    int LimitTime = 0;
    // The building type whose guests count, or -1.
    int TargetID = 0;
    std::string LangDesFormat;
};

// The time missions: 101 to 103 introduce them, and after those one of 1 to 7 is drawn.
class TimeMissionTable final : public RowTable<TimeMissionTable, TimeMissionData> {
public:
    static constexpr std::string_view tableName = "TimeMissions";
};

// The player's progress in one time mission.
class TimeMission {
public:
    explicit TimeMission(const TimeMissionData* data) : m_data(data) {}
    // Throws `JsonError` for a damaged record or an id that the table lacks.
    explicit TimeMission(const Json& stored);
    Json GetSaveData() const;

    const TimeMissionData* Data() const { return m_data; }
    int ID() const { return m_data->id; }
    int Level() const { return mLevel; }
    int Value() const { return mValue; }
    int MaxValue() const;
    // The time left when it was last stored; zero while the mission is not running.
    TimeSpan Time() const { return mTime; }

    bool IsComplete() const { return mValue >= MaxValue(); }
    bool IsReward() const { return mValue == kClaimed; }
    bool IsFailed() const { return mTime <= TimeSpan(); }

    void ActiveTimeMission();
    void DeActiveTimemission() { mTime = {}; }
    void SaveTimeSpan(TimeSpan left) { mTime = left; }
    void AddValue(int value);
    // Grants the reward and stops the mission. It does not save.
    void OnReward();
    // Draws a goal; -1 for a mission whose goal is not drawn.
    int GetRandomValue() const;

private:
    static constexpr int kClaimed = -1;
    static constexpr int kNoDrawnGoal = -1;

    // The stored time left, from zero. One further beyond the limit than a clock put back during the run can leave
    // counts as the limit.
    static TimeSpan ReachableTimeLeft(const TimeMissionData& row, TimeSpan left);
    // A drawn goal lies within the row's range, and other rows have none: a stored goal below it would pay too soon.
    static int ReachableGoal(const TimeMissionData& row, int goal);

    const TimeMissionData* m_data;
    int mValue = 0;
    int mLevel = 0;
    TimeSpan mTime;
    int mRandomMaxvalue = kNoDrawnGoal;
};
