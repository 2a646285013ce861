#pragma once

#include <vector>

#include "player/rewards/RewardResult.h"
#include "ui/popups/PopupData.h"

class RewardPoolData;

// What a reward popup lists. Showing it grants its amounts, so each popup needs one of its own.
struct RewardPopupData : PopupData {
    RewardPopupData(int gold, int diamonds, int tickets, bool autoTouch);
    // Rewards that follow the street's income or levels are turned into plain gold now.
    explicit RewardPopupData(const RewardPoolData& pool);
    // For rewards that were granted already: these are only listed.
    explicit RewardPopupData(std::vector<RewardResult> results) : mResultList(std::move(results)) {}

    bool IsAlreadyReward() const { return RewardGold <= 0 && RewardDia <= 0 && RewardTicket <= 0; }
    void MultipleCount(int count) { mMultipleCount = count; }
    int GetMultiple() const { return mMultipleCount; }

    // Lists the amounts anew.
    void RefreshList();
    // Leaves out a value of 0 or below.
    void AddResultList(RewardType type, int value, int id);
    // Multiplies the list in place, and grants it.
    void OnReward();

    int RewardGold = 0;
    int RewardDia = 0;
    int RewardTicket = 0;
    bool IsAutoTouch = false;
    // 0 or below is none.
    int mMultipleCount = 0;
    std::vector<RewardResult> mResultList;
};
