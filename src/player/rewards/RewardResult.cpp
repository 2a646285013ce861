#include "player/rewards/RewardResult.h"

#include "foundation/JSONObject.h"
#include "foundation/Util.h"

RewardResult RewardResult::FromJson(const JSONObject& data) {
    return {Util::Parse<::RewardType>(data.GetString("itemType")), data.GetInt("itemId"), data.GetInt("itemValue")};
}

// TODO(VLUtil): define RewardResult::GetPrice as GetRewardValue(RewardType, ID, Value).
