#include "player/missions/Mission.h"

#include "engine/base/Math.h"
#include "foundation/Util.h"

void MissionData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    MissionType = Util::Parse<::MissionType>(data.GetString("MissionType"));
    RewardPoolID = data.GetInt("RewardPoolID");
    DefaultGoal = data.GetInt("DefaultGoal");
    MaxGoal = data.GetInt("MaxGoal");
    InCreaseGoal = data.GetInt("InCreaseGoal");
    DayOrWeek = Util::Parse<::DayOrWeek>(data.GetString("DayOrWeek"));
    LangDes = data.GetString("LangDes");
}

std::vector<const MissionData*> MissionTable::GetDatas(DayOrWeek period) {
    return FindAll([period](const MissionData& row) { return row.DayOrWeek == period; });
}

Mission::Mission(const Json& stored)
    : Level(std::max(stored["Level"].AsInt(), 1)),
      IsComplete(stored["IsComplete"].AsInt() == 1),
      m_data(&MissionTable::RowOf(stored)),
      mValue(std::max(stored["Value"].AsInt(), 0)) {}

Json Mission::GetSaveData() const {
    return Json::Map{{"ID", m_data->id}, {"Value", mValue}, {"Level", Level}, {"IsComplete", int{IsComplete}}};
}

int Mission::MaxValue() const {
    if (!IsAddLevel()) return m_data->DefaultGoal;
    return std::min(ClampToInt(m_data->DefaultGoal + int64_t{Level} * m_data->InCreaseGoal), m_data->MaxGoal);
}

bool Mission::AddValue(int value) {
    if (!IsValidReward()) mValue = ClampToInt(int64_t{mValue} + value);
    return IsValidReward();
}

void Mission::Reset() {
    if (IsComplete) Level = ClampToInt(int64_t{Level} + 1);
    mValue = 0;
    IsComplete = false;
}
