#pragma once

#include "foundation/BVBehaviour.h"
#include "player/rewards/RewardResult.h"

class Label;
class Sprite;

// The large icon of a prize, or the small one that stands beside an amount.
void ShowRewardIcon(Sprite* icon, RewardType type, bool large);
// What the reward is worth at this moment.
void ShowRewardAmount(Label* label, const RewardResult& reward, bool abbreviated = false);

// One line of a list of rewards: an icon and an amount, or the strength of the auto touch.
class RewardCell final : public BVBehaviour {
public:
    static void Describe(Schema<RewardCell>& schema);

    // Hides the cell when there is no result, or nothing in it.
    void SetData(const RewardResult* result);
    // Fills the cell if the result is the auto touch, and tells whether it is.
    bool CheckAutoBuff(const RewardResult& result);

private:
    Ref<Sprite> mRewardType;
    Ref<Label> mRewardValue;
    Ref<Label> mAddDescript;
};
