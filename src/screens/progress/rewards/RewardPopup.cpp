/*
 * Grants a reward if that has not been done yet and lists its results in a fixed set of cells.
 * Present is the way in: it hands the data to the game's UI, or grants it silently when there is
 * none. IsAlreadyReward guards both paths, so data marked as granted is not paid again.
 */
#include "screens/progress/rewards/RewardPopup.h"

#include "engine/layout/Schema.h"
#include "engine/particles/Particles.h"
#include "engine/render/Drawable.h"
#include "engine/widgets/Grid.h"
#include "screens/progress/rewards/RewardCell.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(RewardPopup, PopupUI);

void RewardPopup::Describe(Schema<RewardPopup>& schema) {
    schema.Field("mTotalGrid", &RewardPopup::mTotalGrid);
    schema.Field("mGrid_T", &RewardPopup::mGrid_T);
    schema.Field("mGrid_B", &RewardPopup::mGrid_B);
    schema.Field("mCells", &RewardPopup::mCells);
    schema.Field("mParticle", &RewardPopup::mParticle);
}

void RewardPopup::Present(RewardPopupData reward, bool sound) {
    if (GameUI::HasInstance()) {
        GameUI::Instance()->POP_RewardPOPUP(std::make_shared<RewardPopupData>(std::move(reward)), nullptr, sound);
    } else if (!reward.IsAlreadyReward()) {
        // With no UI there is no popup to call OnReward later, so the reward would be lost without
        // this.
        reward.OnReward();
    }
}

void RewardPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    if (const auto reward = DataAs<RewardPopupData>(data)) {
        // The grant comes before the listing, so cells that read the player's totals see them
        // afterwards.
        if (!reward->IsAlreadyReward()) reward->OnReward();
        List(*reward);
        SoundController::Instance().EffectRewardPopup();
    }
    SetParticleSorting(mParticle);
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void RewardPopup::List(const RewardPopupData& reward) {
    for (size_t i = 0; i < mCells.size(); ++i) {
        // Spare cells receive null and hide: with 3 results and 8 cells, the last 5 vanish.
        // Results beyond the number of cells are granted but not listed.
        mCells[i]->SetData(i < reward.mResultList.size() ? &reward.mResultList[i] : nullptr);
    }
    Reposition(mGrid_T);
    if (mGrid_T) SetActive(mGrid_T, std::ranges::any_of(mGrid_T->GetNode().Children(), &Node::IsActive));
    Reposition(mGrid_B);
    // The outer grid goes last, since it arranges the two inner ones after their own cells are
    // placed and an empty top grid is hidden.
    Reposition(mTotalGrid);
}
