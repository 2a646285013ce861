/*
 * Works out rewards, grants them and picks their icons. A pool is first drawn in full according to
 * its provide type; each resulting reward is then granted on its own and merged into the list that
 * is returned. Gold rewards are converted by `GoldOf` both when granted and when only their worth
 * is asked, so the two follow the same rules.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/rewards/RewardPoolTable.h"
#include "world/buildings/BuildingManager.h"

namespace {

using Rewards = std::vector<RewardResult>;

// Of a split total, this much follows the rates and the rest is spread at random.
constexpr float kFixedShare = 0.8f;
// Has to add up to 1 with the fixed share, or the split would drift from its total.
constexpr float kRandomShare = 0.2f;

void LogUnknown(RewardType type) {
    LogError(Format("Setting Reward = {0}", type));
}

// For the three types that pay gold.
int64_t GoldOf(RewardType type, int64_t value) {
    // Types other than the first two are worked out as `TotalGoldLevel`, so callers must pass only
    // gold types. At 2.5 gold per second a value of 30 gives 75; at a total level of 40 a level
    // value of 50 gives 2,000.
    if (type == RewardType::Gold) return value;
    const BuildingManager& buildings = BuildingManager::Instance();
    if (type == RewardType::GoldPerSec) {
        return ToInt64(std::floor(buildings.GetBuildingGoldPerSecDefault() * static_cast<float>(value)));
    }
    const int64_t gold = SaturatingMultiply(value, buildings.GetTotalLevel());
    LogInfo(Format("TotalGoldLevel Value = {0}", value));
    LogInfo(Format("Reward = {0}", gold));
    return gold;
}

// Gives each entry once with its own value; rates and count play no part.
Rewards EveryEntry(const RewardPoolData& pool) {
    Rewards rewards;
    for (int i = 0; i < pool.Count(); ++i) {
        if (pool.Entry(i).RewardType == RewardType::None) {
            LogError("None Reward~!!~!~!~");
        } else {
            rewards.push_back(pool.Entry(i));
        }
    }
    return rewards;
}

// Each draw is independent, so an entry can come up repeatedly. A roll beyond the sum of the rates
// gives nothing for that draw: with rates 0.3 and 0.3, a roll of 0.8 is lost. Each rate must have
// an entry at the same index.
Rewards DrawEntries(const RewardPoolData& pool, int count) {
    LogInfo("Random Reward");
    Rewards rewards;
    for (int draw = 0; draw < count; ++draw) {
        if (const auto band = Util::BandOf(pool.RewardRates, VLUtil::Randvalue())) rewards.push_back(pool.Entry(*band));
    }
    return rewards;
}

// For a total of 1,000, rates 0.5, 0.3, 0.2 and random parts of one half, the fixed shares are
// 400, 240 and 160. The random 200 is spread as 100, 50 and 50, which gives about 500, 290 and
// 210.
Rewards SplitTotal(const RewardPoolData& pool, int total) {
    const std::vector<float>& rates = pool.RewardRates;
    const float spread = kRandomShare * std::accumulate(rates.begin(), rates.end(), 0.0f);
    // The shorter of the two lists sets the count, so both can be indexed.
    const int count = std::min(pool.Count(), static_cast<int>(rates.size()));
    Rewards rewards;
    float unspread = 1;
    int64_t given = 0;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // The last entry takes all that is still unspread.
        const float part = last ? 1 : VLUtil::Randvalue();
        const float share = kFixedShare * rates[i] + spread * unspread * part;
        unspread -= unspread * part;

        RewardResult& reward = rewards.emplace_back(pool.Entry(i));
        reward.Value = FloorToInt(share * static_cast<float>(total));
        // Rounding down loses fractions, and rates may add up to less than 1; the last entry makes
        // up whatever is missing from the total. It is never cut below its own share.
        if (last) reward.Value = std::max(reward.Value, total - given);
        given += reward.Value;
    }
    return rewards;
}

Rewards Draw(const RewardPoolData& pool, int count, int extraCount) {
    switch (pool.rewardProvideType) {
        case RewardProvideType::Normal: return EveryEntry(pool);
        case RewardProvideType::Random: return DrawEntries(pool, count);
        case RewardProvideType::UnifiedRandom:
            // The first entry's value is the amount for one count, so the pool must not be empty.
            // A count of 3, a value of 100 and an extra of 50 split 350.
            return SplitTotal(pool, ToInt(extraCount + int64_t{count} * pool.Entry(0).Value));
        default: return {};
    }
}

// Keeps the order in which each type and id first came up. The sum is held within an int, which
// limits only the returned list, not what was granted.
void Merge(Rewards& merged, const RewardResult& reward) {
    const auto same = std::ranges::find_if(merged, [&](const RewardResult& other) {
        return other.RewardType == reward.RewardType && other.ID == reward.ID;
    });
    if (same == merged.end()) return merged.push_back(reward);
    same->Value = ClampToInt(same->Value + reward.Value);
}

}  // namespace

void VLUtil::ReceiveReward(RewardType type, int /*id*/, int64_t value) {
    switch (type) {
        case RewardType::Gold:
        case RewardType::GoldPerSec:
        case RewardType::TotalGoldLevel: return Wealth::Instance().AddGold(GoldOf(type, value));
        case RewardType::Diamond: return Wealth::Instance().AddDiamond(ClampToInt(value));
        case RewardType::RareGachaTicket: return Wealth::Instance().AddTicket(ClampToInt(value));
        default: return LogUnknown(type);
    }
}

void VLUtil::ReceiveReward(const RewardResult& result) {
    ReceiveReward(result.RewardType, 0, result.Value);
}

// Grants nothing. Gold per second and per level depend on the buildings at the time of the call,
// so a later grant can differ.
int VLUtil::GetRewardValue(RewardType type, int /*id*/, int64_t value) {
    switch (type) {
        case RewardType::Gold:
        case RewardType::GoldPerSec:
        case RewardType::TotalGoldLevel: return ToInt(GoldOf(type, value));
        case RewardType::Diamond:
        case RewardType::RareGachaTicket: return ClampToInt(value);
        case RewardType::AutoBuff: return VLUser::Instance().IsInfinityAuto() ? 1 : 0;
        default: LogUnknown(type); return 0;
    }
}

std::vector<RewardResult> VLUtil::ReceiveRewardPool(const RewardPoolData* data, int count, int extraCount) {
    Rewards granted;
    if (!data) return granted;
    for (const RewardResult& reward : Draw(*data, count, extraCount)) {
        // Granted singly and before merging. The returned values remain the pool's own, such as
        // seconds for `GoldPerSec`, not the gold paid for them.
        ReceiveReward(reward);
        Merge(granted, reward);
    }
    return granted;
}

std::string_view VLUtil::RewardTypetoIconName_Small(RewardType type, bool reward) {
    switch (type) {
        case RewardType::Gold:
        case RewardType::GoldPerSec:
        case RewardType::TotalGoldLevel: return reward ? "icon_reward_gold" : Util::ActiveGoldIconName;
        case RewardType::Diamond: return reward ? "icon_reward_dia" : Util::ActiveDiaIconName;
        case RewardType::RareGachaTicket: return reward ? "icon_reward_gacha" : "icon_gacha_ticket";
        case RewardType::AutoBuff: return "icon_reward_auto";
        default: return Util::ActiveGoldIconName;
    }
}
