#include "player/missions/TimeMission.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "foundation/Stored.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "player/rewards/RewardPoolTable.h"
#include "world/streets/StreetManager.h"

void TimeMissionData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    Type = Util::Parse<TimeMissionType>(data.GetString("TimeMissionType"));
    RewardPoolID = data.GetInt("RewardPoolID");
    DefualtGoal = data.GetInt("DefualtGoal");
    IncreaseGoal = data.GetInt("IncreaseGoal");
    MaxGoal = data.GetInt("MaxGoal");
    LimitTime = data.GetInt("LimitTime");
    TargetID = data.GetInt("TargetID");
    LangDesFormat = data.GetString("LangDesFormat");
}

TimeMission::TimeMission(const Json& stored)
    : m_data(&TimeMissionTable::RowOf(stored)),
      mValue(std::max(stored["Value"].AsInt(0), kClaimed)),
      mLevel(std::max(stored["Level"].AsInt(0), 0)),
      mTime(ReachableTimeLeft(*m_data, TimeSpan::Parse(stored["TimeValue"].AsString()).value_or(TimeSpan()))),
      mRandomMaxvalue(ReachableGoal(*m_data, stored["RandomValue"].AsInt(kNoDrawnGoal))) {}

TimeSpan TimeMission::ReachableTimeLeft(const TimeMissionData& row, TimeSpan left) {
    const TimeSpan limit = TimeSpan::FromMinutes(std::max(row.LimitTime, 0));
    // The time left is stored by the wall clock, which may have been put back during the run.
    if (left > limit + Stored::kMostClockDifference) return limit;
    return std::max(left, TimeSpan());
}

int TimeMission::ReachableGoal(const TimeMissionData& row, int goal) {
    if (!row.IsDrawn() || goal <= 0) return kNoDrawnGoal;
    return std::clamp(goal, row.DefualtGoal, std::max(row.DefualtGoal, row.MaxGoal));
}

Json TimeMission::GetSaveData() const {
    return Json::Map{{"ID", ID()},
                     {"Value", mValue},
                     {"TimeValue", mTime.ToString()},
                     {"Level", mLevel},
                     {"RandomValue", mRandomMaxvalue}};
}

int TimeMission::MaxValue() const {
    if (m_data->IsStepped()) {
        return std::min(ClampToInt(m_data->DefualtGoal + int64_t{mLevel} * m_data->IncreaseGoal), m_data->MaxGoal);
    }
    return mRandomMaxvalue > 0 ? mRandomMaxvalue : m_data->DefualtGoal;
}

void TimeMission::ActiveTimeMission() {
    mTime = TimeSpan::FromMinutes(m_data->LimitTime);
    mValue = 0;
    mRandomMaxvalue = GetRandomValue();
}

void TimeMission::AddValue(int value) {
    mValue = ClampToInt(int64_t{mValue} + value);
}

void TimeMission::OnReward() {
    if (m_data->IsStepped()) mLevel = ClampToInt(int64_t{mLevel} + 1);
    VLUtil::ReceiveRewardPool(RewardPoolTable::GetData(m_data->RewardPoolID));
    mValue = kClaimed;
    mTime = {};
}

int TimeMission::GetRandomValue() const {
    if (!m_data->IsDrawn()) return kNoDrawnGoal;
    int least = m_data->DefualtGoal;
    int most = m_data->MaxGoal;
    if (m_data->Type == TimeMissionType::TouchCount) {
        // Each street draws from its own band of the range, so that the tapping grows harder with the town.
        const float band = static_cast<float>(most - least) / static_cast<float>(StreetTable::Datas().size());
        const auto step = [&](int i) {
            return RoundToInt(band * static_cast<float>(i) + static_cast<float>(m_data->DefualtGoal));
        };
        const int street = StreetManager::Instance().SelectStreet()->Id();
        least = step(street - 1);
        most = step(street);
    }
    return GameRandom().Range(least, most + 1);
}
