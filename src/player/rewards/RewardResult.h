#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"

class JSONObject;

// `GoldPerSec` pays that many seconds of the street's income, and `TotalGoldLevel` that much gold for each building
// level. `AutoBuff` only shows the permanent auto touch.
enum class RewardType { Gold, Diamond, RareGachaTicket, AutoBuff, GoldPerSec, TotalGoldLevel, None };
ENUM_NAMES(RewardType, "Gold", "Diamond", "RareGachaTicket", "AutoBuff", "GoldPerSec", "TotalGoldLevel", "None");

// One reward, as it is granted and shown.
struct RewardResult {
    static RewardResult FromJson(const JSONObject& data);

    // What it is worth at this moment.
    int GetPrice() const;
    bool operator==(const RewardResult&) const = default;

    ::RewardType RewardType = ::RewardType::None;
    int ID = 0;
    int64_t Value = 0;
};
