#pragma once

#include <string>

#include "player/rewards/RewardResult.h"
#include "ui/popups/PopupData.h"
#include "world/buildings/BuildingTypes.h"

// How many guests one type of building has pleased or lost on one row, and the reward for pleasing them.
struct GoodORBadPopupData : PopupData {
    GoodORBadPopupData(BuildingType type, int count, bool isTop);

    // Takes gold or diamonds only.
    void SetRewardValue(RewardType type, int value);

    BuildingType GoodOrBadType;
    // The type's name in the player's language.
    std::string mlangtype;
    bool IsTop;
    int GoodBadCount;
    int DiaValue = 0;
    int GoldValue = 0;
};
