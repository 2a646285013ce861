/*
 * Presents an award and lets the player claim its diamonds. SetPopupInfo takes the award from the
 * popup data, draws it and schedules the stamp; Click_Complete has the manager pay out and then
 * redraws from the same award object. The award is borrowed by pointer and must outlive the
 * popup's use of it.
 */
#include "screens/progress/awards/AwardPopup.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "player/Award.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"
#include "world/office/MyOfficeBoxAwardManager.h"

REGISTER_COMPONENT(AwardPopup, PopupUI);

void AwardPopup::Describe(Schema<AwardPopup>& schema) {
    schema.Field("mName", &AwardPopup::mName);
    schema.Field("mDes", &AwardPopup::mDes);
    schema.Field("mDiavalue", &AwardPopup::mDiavalue);
    schema.Field("mRewardObj", &AwardPopup::mRewardObj);
    schema.Field("mCompleteObj", &AwardPopup::mCompleteObj);
    schema.Field("mStamp", &AwardPopup::mStamp);
    schema.Handler("Click_Complete", &AwardPopup::Click_Complete);
}

void AwardPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    constexpr float kStampDelay = 0.3f;
    SoundController::Instance().Effect_MarketingClickSound();
    // Data of another type leaves the award as it was, which is null on first use, and RefreshPop
    // then changes nothing.
    if (const auto shown = DataAs<AwardPopupData>(data)) award = shown->mAward;
    RefreshPop();
    PopupUI::SetPopupInfo(type, data, ok, cancel);
    // The stamp lands 0.3 seconds later, apart from the opening sound.
    Invoke(&AwardPopup::StampSetting, kStampDelay);
}

void AwardPopup::RefreshPop() {
    if (!award || !award->Data()) return;
    SetActive(mRewardObj, award->IsReward());
    // A completed award shows one of the two nodes, depending on whether it is claimed. An award
    // that is neither complete nor claimed shows neither.
    SetActive(mCompleteObj, award->IsComplete && !award->IsReward());
    SetText(mName, award->Data()->name());
    SetText(mDes, LangPack::Get("AwardPopup_Descript", award->Data()->name()));
    SetText(mDiavalue, std::to_string(award->RewardDia()));
}

void AwardPopup::Click_Complete() {
    if (!award) return;
    SoundController::Instance().Effect_Rerward_double();
    MyOfficeBoxAwardManager::Instance().OnRewardAward(*award);
    // The claimed state is read back from the award, so the redraw has to follow the payout.
    RefreshPop();
}

void AwardPopup::StampSetting() {
    if (!mStamp) return;
    SoundController::Instance().Effect_Stamp();
    SkeletonEffectManager::Instance().PlayEffectOnce(mStamp);
}
