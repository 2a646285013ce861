/*
 * Shows how long the player was away and the gold this earned, then offers a larger sum for an ad
 * or for diamonds. Opening the popup takes the basic reward, so the buttons grant only the
 * difference up to the multiple. Both routes add gold, present it in a reward popup and close this
 * one.
 */
#include "screens/progress/rewards/OfflineRewardPopup.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "scene/GameLayer.h"
#include "screens/CountedAd.h"
#include "screens/PayDiamonds.h"
#include "screens/progress/rewards/RewardPopup.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"

namespace {

constexpr std::string_view Multipleformat = "X{0}";
constexpr int kCharacterBelow = 5;
constexpr int kBackdropBelow = 6;

std::string TimeAwayText(TimeSpan away) {
    // Hours come from the total ticks, so 26 hours read as 26 and do not wrap at a day. An absence
    // of 3725 seconds gives 1, 2 and 5, while 125 seconds use the shorter format with 2 and 5.
    const int64_t hours = away.Ticks() / TimeSpan::kTicksPerHour;
    return hours > 0 ? LangPack::Get("TextFormat_HHMMSS", hours, away.Minutes(), away.Seconds())
                     : LangPack::Get("TextFormat_MMSS", away.Minutes(), away.Seconds());
}

void GrantBonus(int64_t gold) {
    Wealth::Instance().AddGold(gold);
    RewardPopup::Present(RewardPopupData(std::vector{RewardResult{RewardType::Gold, 0, gold}}), false);
}

}  // namespace

REGISTER_COMPONENT(OfflineRewardPopup, PopupUI);

void OfflineRewardPopup::Describe(Schema<OfflineRewardPopup>& schema) {
    schema.Field("Characterskeleton", &OfflineRewardPopup::Characterskeleton);
    schema.Field("mbackimg", &OfflineRewardPopup::mbackimg);
    schema.Field("mRewardvalue", &OfflineRewardPopup::mRewardvalue);
    schema.Field("mTimeValue", &OfflineRewardPopup::mTimeValue);
    schema.Field("AD_Multiple", &OfflineRewardPopup::AD_Multiple);
    schema.Field("Dia_Multiple", &OfflineRewardPopup::Dia_Multiple);
    schema.Field("Dia_Cost", &OfflineRewardPopup::Dia_Cost);
    schema.Handler("Click_ADVIEW", &OfflineRewardPopup::Click_ADVIEW);
    schema.Handler("Click_Dia", &OfflineRewardPopup::Click_Dia);
}

void OfflineRewardPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    VLUser& user = VLUser::Instance();
    // Taking the reward ends the absence, so its length is read first.
    SetText(mTimeValue, TimeAwayText(std::max(user.GetQuitTimeDistance(), TimeSpan())));
    m_RewarValue = user.GetOfflineReward();
    SetText(mRewardvalue, Util::NumberSymbol(m_RewarValue, true));
    SetText(AD_Multiple, Format(Multipleformat, Config::CONST_OFFLINE_ADVIEW_MULTIPLE));
    SetText(Dia_Multiple, Format(Multipleformat, Config::CONST_OFFLINE_DIA_MULTIPLE));
    SetText(Dia_Cost, Util::NumberSymbol(ConfigTable::OfflineDiaCostValue()));
    // The character is drawn 5 below the popup's lowest depth and the backdrop 6 below, which
    // keeps the backdrop behind.
    SetSorting(Characterskeleton, SortingLayer::ForeGround, LowDepth - kCharacterBelow);
    SoundController::Instance().Effect_OfflineReward();
    BackSpriteSetting(LowDepth - kBackdropBelow);
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void OfflineRewardPopup::BackSpriteSetting(int order) {
    SetSorting(mbackimg, SortingLayer::ForeGround, order);
}

void OfflineRewardPopup::Click_ADVIEW() {
    // The bonus is computed now and captured by value, so it can be paid after the ad even if the
    // popup has gone by then. Only closing needs the popup, hence the check on self. With 1000
    // gold and a multiple of 3, the bonus is 2000.
    ShowCountedAd([self = Ref(this), bonus = BonusFor(Config::CONST_OFFLINE_ADVIEW_MULTIPLE)] {
        GameLayer::AnalyticsLogEvent(LogEventName::ad_offline);
        GrantBonus(bonus);
        if (self) self->OnClickCancel();
    });
}

void OfflineRewardPopup::Click_Dia() {
    // A refused payment leaves the popup open and grants nothing, so the player can still choose
    // the ad.
    if (!PayDiamonds(ConfigTable::OfflineDiaCostValue())) return;
    GrantBonus(BonusFor(Config::CONST_OFFLINE_DIA_MULTIPLE));
    OnClickCancel();
}
