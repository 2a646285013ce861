/*
 * Reads achievement rows and keeps the player's progress on each, stored as the row's id with two
 * flags written as 0 or 1. Claiming pays through Wealth.
 */
#include "player/Award.h"

#include "foundation/Util.h"
#include "player/Wealth.h"

void AwardData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    if (data.Has("Type")) Type = Util::Parse<AwardType>(data.GetString("Type"));
    TargetID = data.GetInt("TargetID");
    Goal = data.GetInt("Goal");
    GoalIncrease = data.GetInt("GoalIncrease");
    RewardDiaValue = data.GetInt("RewardDiaValue");
}

Award::Award(const Json& stored)
    : IsComplete(stored["IsComplete"].AsInt(0) == 1),
      m_data(AwardTable::GetData(stored["ID"].AsInt())),
      Isreward(stored["IsReward"].AsInt() == 1) {}

Json Award::getSaveData() const {
    // An award without data is stored under kMissingId.
    return Json::Map{{"ID", m_data ? m_data->id : BVEntity::kMissingId},
                     {"IsReward", int{Isreward}},
                     {"IsComplete", int{IsComplete}}};
}

void Award::OnReward() {
    // Without data this adds 0 diamonds, yet the award still becomes claimed.
    Wealth::Instance().AddDiamond(RewardDia());
    Isreward = true;
}
