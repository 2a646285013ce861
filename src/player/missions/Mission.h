#pragma once

#include <string>

#include "foundation/tables/RowTable.h"
#include "player/missions/MissionTypes.h"

// The goal and the reward of one day or week mission.
class MissionData final : public BVEntity {
public:
    void Init(const JSONObject& data) override;

    // The goal grows with the level, up to `MaxGoal`.
    bool IsAddLevel() const { return MaxGoal > 0; }

    ::MissionType MissionType = ::MissionType::GuestAttract;
    int RewardPoolID = 0;
    int DefaultGoal = 0;
    int MaxGoal = 0;
    int InCreaseGoal = 0;
    ::DayOrWeek DayOrWeek = ::DayOrWeek::Day;
    std::string LangDes;
};

// The day missions, whose order matters to the daily draw, and the week missions.
class MissionTable final : public RowTable<MissionTable, MissionData> {
public:
    static constexpr std::string_view tableName = "DayWeekMissions";

    static std::vector<const MissionData*> GetDatas(DayOrWeek period);
    static std::vector<const MissionData*> GetDayDatas() { return GetDatas(DayOrWeek::Day); }
    static std::vector<const MissionData*> GetWeekDatas() { return GetDatas(DayOrWeek::Week); }
};

// The player's progress in one day or week mission.
class Mission {
public:
    explicit Mission(const MissionData* data) : m_data(data) {}
    // Throws `JsonError` for a damaged record or an id that the table lacks.
    explicit Mission(const Json& stored);
    Json GetSaveData() const;

    const MissionData* Data() const { return m_data; }
    MissionType GetMissionType() const { return m_data->MissionType; }
    bool IsAddLevel() const { return m_data->IsAddLevel(); }
    int GetValue() const { return mValue; }
    int MaxValue() const;
    // The goal is reached, whether or not the reward was taken.
    bool IsValidReward() const { return mValue >= MaxValue(); }
    bool CheckComplete() const { return IsComplete; }
    bool IsClaimable() const { return IsValidReward() && !IsComplete; }

    // Counts only while the goal is open, and tells whether it is reached now.
    bool AddValue(int value);
    // Starts over, one level higher if the reward was taken.
    void Reset();

    int Level = 1;
    // The reward was taken.
    bool IsComplete = false;

private:
    const MissionData* m_data;
    int mValue = 0;
};
