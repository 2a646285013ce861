#pragma once

#include "foundation/BVBehaviour.h"
#include "screens/progress/rewards/RewardPopupData.h"

class Label;
class Sprite;

// One day of the attendance cycle. Its place among its siblings says which.
class AttendanceCell final : public BVBehaviour {
public:
    static void Describe(Schema<AttendanceCell>& schema);

    // Grants a day's reward through the reward popup. It needs no cell, as an ad can outlast the calendar.
    static void OnReward(RewardPopupData reward, int multiple);

    // `isvalid`: today's reward is still open.
    void ShowCell(bool isvalid);
    // Marks the cell as today's or as taken.
    void CheckActive(int attendday);
    const RewardPoolData* GetReward() const;
    // The reward as the cell shows it; none for a day without a pool.
    const std::optional<RewardPopupData>& PreparedReward() const { return mRewardPopupData; }

private:
    void Prepare(const RewardPoolData& pool);

    Ref<Label> DayLabel;
    Ref<Sprite> TypeImg;
    Ref<Label> TypeValue;
    Ref<Node> mActive;
    Ref<Node> DeActive;
    bool valid = false;
    std::optional<RewardPopupData> mRewardPopupData;
};
