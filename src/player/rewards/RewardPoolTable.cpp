/*
 * Turns a row of the reward pool table into parallel lists of types, ids and values, and reads
 * single entries back by index. The lists need not be equally long, because reading fills each gap
 * with a neutral value.
 */
#include "player/rewards/RewardPoolTable.h"

#include "foundation/Util.h"

namespace {

// A lone character is a designer's placeholder for an empty cell.
bool IsFilled(const JSONObject& data, std::string_view column) {
    return data.GetString(column).size() > 1;
}

float ParseRate(const std::string& text) {
    if (const auto rate = ParseFloat(text)) return *rate;
    throw std::invalid_argument("The rate \"" + text + "\" is not a number");
}

template <class T>
T ElementOr(const std::vector<T>& list, int index, T fallback) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<size_t>(index)] : fallback;
}

}  // namespace

void RewardPoolData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    if (IsFilled(data, "RewardProvideType")) {
        rewardProvideType = Util::Parse<RewardProvideType>(data.GetString("RewardProvideType"));
    }
    for (const auto& name : data.SplitStrings("RewardTypes")) RewardTypes.push_back(Util::Parse<RewardType>(name));
    RewardIDs = data.SplitInts("RewardIDs");
    RewardValues = data.SplitInts("RewardValues");
    // The check keeps a placeholder such as "-" away from `ParseRate`, which would throw on it.
    if (IsFilled(data, "RewardRates")) {
        for (const auto& text : data.SplitStrings("RewardRates")) RewardRates.push_back(ParseRate(text));
    }
}

// With two types, two values and one id, entry 1 gets the second type and value with id 0.
RewardResult RewardPoolData::Entry(int index) const {
    return {ElementOr(RewardTypes, index, RewardType::None), ElementOr(RewardIDs, index, 0),
            ElementOr(RewardValues, index, 0)};
}
