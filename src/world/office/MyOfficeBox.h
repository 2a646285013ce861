#pragma once

#include "player/rewards/RewardPoolTable.h"

// One reward box that waits in the office.
struct MyOfficeBox {
    static constexpr int c_rewardPoolID = 26;

    bool IsCreateBox() const { return RewardData != nullptr; }

    const RewardPoolData* RewardData = RewardPoolTable::GetData(c_rewardPoolID);
};
