/*
 * Shows one mission as a row and claims its reward on a tap. Show binds the row to a mission and
 * draws the reward, which Refresh leaves alone; Refresh redraws the text, the progress and the
 * buttons. The row listens for mission changes only between OnEnable and OnDisable, so one
 * announced while it is disabled needs a later Refresh to appear.
 */
#include "screens/progress/missions/MissionCell.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "player/missions/MissionManager.h"
#include "player/rewards/RewardPoolTable.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "screens/progress/rewards/RewardCell.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(MissionCell, Component);

void MissionCell::Describe(Schema<MissionCell>& schema) {
    schema.Field("mCompleteSkeleton", &MissionCell::mCompleteSkeleton);
    schema.Field("mActiveBtn", &MissionCell::mActiveBtn);
    schema.Field("mDeActiveBtn", &MissionCell::mDeActiveBtn);
    schema.Field("mCompleteBtn", &MissionCell::mCompleteBtn);
    schema.Field("mClaimLabel", &MissionCell::mClaimLabel);
    schema.Field("mMissionDes", &MissionCell::mMissionDes);
    schema.Field("mMissionvalue", &MissionCell::mMissionvalue);
    schema.Field("mRewarValue", &MissionCell::mRewarValue);
    schema.Field("mRewardType", &MissionCell::mRewardType);
    schema.Handler("Click_RewardMission", &MissionCell::Click_RewardMission);
    schema.Handler("TestReward", &MissionCell::TestReward);
}

void MissionCell::OnEnable() {
    MissionManager::OnChangeMission.Add(this, &MissionCell::MissionManager_OnChangeMission);
}

void MissionCell::OnDisable() {
    MissionManager::OnChangeMission.Remove(this);
}

void MissionCell::MissionManager_OnChangeMission(MissionType type) {
    // The event carries a type and not a mission, so a row redraws for any change of its own type.
    // Before Show has bound a mission there is nothing to compare.
    if (mission && mission->GetMissionType() == type) Refresh();
}

void MissionCell::Show(Mission* shown, int sortingOrder, SortingLayer layer) {
    mission = shown;
    if (!mission) return;
    SetActive(mCompleteSkeleton, false);
    SetSorting(mCompleteSkeleton, layer, sortingOrder);
    // Only the pool's first entry is shown. If the pool is not found, the icon and the amount keep
    // what they had, and the rest of the row is still drawn.
    if (const RewardPoolData* pool = RewardPoolTable::GetData(mission->Data()->RewardPoolID)) {
        ShowRewardIcon(mRewardType, pool->Entry(0).RewardType, false);
        ShowRewardAmount(mRewarValue, pool->Entry(0), true);
    }
    Refresh();
}

void MissionCell::Refresh() {
    if (!mission) return;
    const bool reached = mission->IsValidReward();
    const bool claimed = mission->IsComplete;
    SetColor(mClaimLabel, VLUtil::GetLabelColor(reached));
    // A claimed mission shows only the complete button, even though its goal may still count as
    // reached. The three conditions exclude each other, so exactly one button state is on.
    SetActive(mActiveBtn, reached && !claimed);
    SetActive(mDeActiveBtn, !reached && !claimed);
    SetActive(mCompleteBtn, claimed);

    const int goal = mission->MaxValue();
    const std::string description = LangPack::Get(mission->Data()->LangDes);
    // The goal is put into the text only when IsAddLevel holds; any other description is shown as
    // it stands.
    SetText(mMissionDes, mission->IsAddLevel() ? Format(description, goal) : description);
    SetText(mMissionvalue,
            Format("[cc8bf6]{0}[-] [3A2B21]/{1}", Util::NumberSymbol(mission->GetValue()), Util::NumberSymbol(goal)));
}

void MissionCell::Click_RewardMission() {
    // A new day may have reset the mission since the row was drawn.
    if (mission && mission->IsClaimable()) {
        MissionManager::Instance().OnCompleteMission(mission);
        RewardActive();
    }
    // Runs even when nothing was claimed, so that a stale row corrects its button after the tap.
    Refresh();
}

void MissionCell::RewardActive() {
    if (mCompleteSkeleton) SkeletonEffectManager::Instance().ChangeSkinNameWithPlay(mCompleteSkeleton, "gift", false);
    SoundController::Instance().EffectReward();
}
