/*
 * Shows the gift of a rare balloon, with a panel of possible gifts and their chances that a button
 * opens and closes. The popup keeps the reward data it was given, because the analytics handler
 * reads the gift again later. It does not grant the reward itself. Each row of the panel fills
 * itself on creation from the reward pool, by its place among its siblings.
 */
#include "screens/progress/rewards/GiftRewardPopup.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "player/rewards/RewardPoolTable.h"
#include "scene/GameLayer.h"
#include "screens/progress/rewards/RewardCell.h"
#include "screens/progress/rewards/RewardPopup.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "services/ads/ADViewInfo.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(GiftInfo, BVBehaviour);

void GiftInfo::Describe(Schema<GiftInfo>& schema) {
    schema.Field("mLang", &GiftInfo::mLang);
    schema.Field("mRate", &GiftInfo::mRate);
}

void GiftInfo::SetData() {
    const RewardPoolData* pool = RewardPoolTable::GetData(RareRewardDataid);
    // Rows beyond the pool's entries, or all rows when the pool is missing, keep the layout's
    // text.
    if (!pool || ChildNum() >= pool->Count()) return;
    // Text keys count from 1 and siblings from 0, so the first row reads GiftRewardPopup_Des_1 but
    // takes its rate from index 0.
    SetText(mLang, LangPack::Get(Format("GiftRewardPopup_Des_{0}", ChildNum() + 1)));
    // The rates have their own bounds check, so a shorter list leaves a row with its text and no
    // new rate.
    if (ChildNum() < std::ssize(pool->RewardRates)) ADViewInfo::SetRates(mRate, pool->RewardRates[ChildNum()]);
}

REGISTER_COMPONENT(GiftRewardPopup, PopupUI);

void GiftRewardPopup::Describe(Schema<GiftRewardPopup>& schema) {
    schema.Field("mCell", &GiftRewardPopup::mCell);
    schema.Field("mInfoFrame", &GiftRewardPopup::mInfoFrame);
    schema.Field("mParticle", &GiftRewardPopup::mParticle);
    schema.Handler("Click_GiftRewardInfo", &GiftRewardPopup::Click_GiftRewardInfo);
    schema.Handler("LogEventSend", &GiftRewardPopup::LogEventSend);
}

void GiftRewardPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SoundController::Instance().Effect_Toast_Upgrade();
    Data = DataAs<RewardPopupData>(data);
    if (mCell && Gift()) mCell->SetData(Gift());
    SetInfoActive(IsInfoOn);
    SetParticleSorting(mParticle);
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

const RewardResult* GiftRewardPopup::Gift() const {
    // The pointer reaches into the list held by Data, so it must not be kept after Data is
    // replaced.
    return Data && !Data->mResultList.empty() ? &Data->mResultList.front() : nullptr;
}

void GiftRewardPopup::Click_GiftRewardInfo() {
    SoundController::Instance().EffectMainBTN();
    IsInfoOn = !IsInfoOn;
    SetInfoActive(IsInfoOn);
}

void GiftRewardPopup::LogEventSend() {
    using enum LogEventName;
    const RewardResult* gift = Gift();
    if (!gift) return;
    switch (gift->RewardType) {
        // The amount becomes part of the event name, so a gift of 30 diamonds ends it in 30x2.
        // Gold and tickets use one fixed name each.
        case RewardType::Diamond: return GameLayer::AnalyticsLogEvent(Format("{0}{1}x2", ad_gift_dia_, gift->Value));
        case RewardType::GoldPerSec: return GameLayer::AnalyticsLogEvent(ad_gift_gold_x2);
        case RewardType::RareGachaTicket: return GameLayer::AnalyticsLogEvent(ad_gift_ticket_x2);
        default: return;
    }
}
