/*
 * Builds a reward from its JSON fields and leaves its pricing to `VLUtil`, which needs type, id
 * and amount together.
 */
#include "player/rewards/RewardResult.h"

#include "foundation/JSONObject.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"

RewardResult RewardResult::FromJson(const JSONObject& data) {
    return {Util::Parse<::RewardType>(data.GetString("itemType")), data.GetInt("itemId"), data.GetInt("itemValue")};
}

int RewardResult::GetPrice() const {
    return VLUtil::GetRewardValue(RewardType, ID, Value);
}
