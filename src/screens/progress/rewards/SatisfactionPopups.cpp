/*
 * Fills and opens the two popups that report how guests were served on a row. Each first has
 * VLUser save the guests' satisfaction, then writes its texts and row sprite if the data is of the
 * expected kind, plays its sound and hands over to PopupUI. The praising popup also grants its
 * reward on the way, before the base class takes over.
 */
#include "screens/progress/rewards/SatisfactionPopups.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/VLUtil.h"
#include "foundation/util/Widgets.h"
#include "player/VLUser.h"
#include "screens/progress/rewards/GoodORBadPopupData.h"
#include "screens/progress/rewards/RewardCell.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"

namespace {

// Both popups mark the row through this one helper, so the top row gets the same sprite in praise
// and in warning.
void ShowRow(Sprite* sprite, bool isTop) {
    Util::SetUISpriteFileName(sprite, isTop ? "number_street_1" : "number_street_2", true);
}

}  // namespace

REGISTER_COMPONENT(WowPopup, PopupUI);

void WowPopup::Describe(Schema<WowPopup>& schema) {
    schema.Field("mTypeSprite", &WowPopup::mTypeSprite);
    schema.Field("TypeValue", &WowPopup::TypeValue);
    schema.Field("mLanglabel_1", &WowPopup::mLanglabel_1);
    schema.Field("mTopBottom", &WowPopup::mTopBottom);
}

void WowPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    VLUser::Instance().SaveGuestSatisFaction();
    // Data of another kind skips the texts and the payment, but the sound and the base call still
    // follow.
    if (const auto praise = DataAs<GoodORBadPopupData>(data)) {
        SetText(mLanglabel_1, LangPack::Get("WowPopup_Lang_Des_1", praise->mlangtype, praise->GoodBadCount));
        Pay(*praise);
        ShowRow(mTopBottom, praise->IsTop);
    }
    SoundController::Instance().Effect_WowPOP();
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void WowPopup::Pay(const GoodORBadPopupData& praise) {
    // Gold goes first: with gold 300 and diamonds 5 only the 300 gold is paid. Diamonds are used
    // when the gold is 0 or below.
    const RewardResult reward = praise.GoldValue > 0 ? RewardResult{RewardType::Gold, 0, praise.GoldValue}
                                                     : RewardResult{RewardType::Diamond, 0, praise.DiaValue};
    // A reward of 0 or below is neither shown nor granted, so the icon and the amount keep what
    // the layout gave them.
    if (!mTypeSprite || !TypeValue || reward.Value <= 0) return;
    ShowRewardIcon(mTypeSprite, reward.RewardType, true);
    ShowRewardAmount(TypeValue, reward);
    VLUtil::ReceiveReward(reward);
}

REGISTER_COMPONENT(OOPSPopup, PopupUI);

void OOPSPopup::Describe(Schema<OOPSPopup>& schema) {
    schema.Field("mLangLabel_1", &OOPSPopup::mLangLabel_1);
    schema.Field("mLangLabel_2", &OOPSPopup::mLangLabel_2);
    schema.Field("mTopBottom", &OOPSPopup::mTopBottom);
}

void OOPSPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    VLUser::Instance().SaveGuestSatisFaction();
    if (const auto warning = DataAs<GoodORBadPopupData>(data)) {
        SetText(mLangLabel_1, LangPack::Get("OOPSPopup_Lang_Des_1", warning->mlangtype, warning->GoodBadCount));
        SetText(mLangLabel_2, LangPack::Get("OOPSPopup_Lang_Des_2", warning->mlangtype));
        ShowRow(mTopBottom, warning->IsTop);
    }
    SoundController::Instance().Effect_MissinFailedPop();
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}
