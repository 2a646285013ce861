#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "player/missions/MissionTypes.h"

class Label;
class Mission;
class Skeleton;
class Sprite;

// One day or week mission: its goal, its progress, and the button that claims its reward.
class MissionCell final : public Component {
public:
    static void Describe(Schema<MissionCell>& schema);

    // The order and the layer are those of the claim's effect.
    void Show(Mission* shown, int sortingOrder, SortingLayer layer);
    void Refresh();
    void Click_RewardMission();
    void RewardActive();
    void TestReward() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void MissionManager_OnChangeMission(MissionType type);

    Ref<Skeleton> mCompleteSkeleton;
    // One of the three shows: claimable, still open, claimed.
    Ref<Node> mActiveBtn;
    Ref<Node> mDeActiveBtn;
    Ref<Node> mCompleteBtn;
    Ref<Label> mClaimLabel;
    Ref<Label> mMissionDes;
    Ref<Label> mMissionvalue;
    Ref<Label> mRewarValue;
    Ref<Sprite> mRewardType;
    Mission* mission = nullptr;
};
