#pragma once

#include <vector>

#include "foundation/tables/RowTable.h"
#include "player/rewards/RewardResult.h"

// `Normal` gives every entry, `Random` draws one by rate, and `UnifiedRandom` splits a total over them.
enum class RewardProvideType { Random, UnifiedRandom, Normal, None };
ENUM_NAMES(RewardProvideType, "Random", "UnifiedRandom", "Normal", "None");

// A list of possible rewards, and the way in which they are handed out.
class RewardPoolData final : public BVEntity {
public:
    void Init(const JSONObject& data) override;

    int Count() const { return static_cast<int>(RewardTypes.size()); }
    // A reward of type `None` past the end.
    RewardResult Entry(int index) const;

    RewardProvideType rewardProvideType = RewardProvideType::Random;
    // Parallel lists; a pool that draws nothing may have no rates.
    std::vector<RewardType> RewardTypes;
    std::vector<int> RewardIDs;
    std::vector<int> RewardValues;
    std::vector<float> RewardRates;
};

// Every reward of the missions, the shop, the attendance days, the office boxes and the balloons.
class RewardPoolTable final : public RowTable<RewardPoolTable, RewardPoolData> {
public:
    static constexpr std::string_view tableName = "RewardPools";
};
