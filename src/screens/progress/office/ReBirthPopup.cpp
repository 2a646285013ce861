/*
 * Runs the two screens around a rebirth, which share their backdrop, standing labels and fade
 * through a common base. The first shows the gains and opens its button only when the street
 * manager permits a restart. A tap pays the diamonds, sells the streets and starts a fade that
 * ends in a scene load. The second screen plays its own fade over the updated standing and then
 * hides the fade's node.
 */
#include "screens/progress/office/ReBirthPopup.h"

#include "engine/base/Logging.h"
#include "engine/input/Collider.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/VLUser.h"
#include "scene/GameLayer.h"
#include "screens/PayDiamonds.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(ReBirthScreen, PopupUI);
REGISTER_COMPONENT(ReBirthPopup, ReBirthScreen);
REGISTER_COMPONENT(ReBirthSuccessPopup, ReBirthScreen);

namespace {

// Rounds down, so a fraction of 0.257 shows as 25 and a bonus is not overstated.
int Percent(float fraction) {
    return FloorToInt(fraction * 100);
}

}  // namespace

void ReBirthScreen::Describe(Schema<ReBirthScreen>& schema) {
    schema.Field("mbgsprite", &ReBirthScreen::mbgsprite);
    schema.Field("mSkeleton", &ReBirthScreen::mSkeleton);
    schema.Field("mAnimation", &ReBirthScreen::mAnimation);
    schema.Field("mRebirthCount", &ReBirthScreen::mRebirthCount);
}

void ReBirthScreen::ShowStanding(Label* priceBonus, Label* guestsTitle, Label* guests) {
    const VLUser& user = VLUser::Instance();
    // The backdrop sits one step behind the skeleton, and both stay below the popup's lowest
    // depth.
    SetSorting(mbgsprite, SortingLayer::ForeGround, LowDepth - 2);
    SetSorting(mSkeleton, SortingLayer::ForeGround, LowDepth - 1);
    SetText(mRebirthCount, LangPack::Get("ReBirthPopup_FormatCount", user.SellCount()));
    // The buff is the part above the normal price, so 0.5 reads as 150%. The sum is made in 64
    // bits so that a huge buff cannot overflow when 100 is added.
    SetText(priceBonus, Format("[FFD252]{0}%", int64_t{Percent(user.GetSellBuff())} + 100));
    SetText(guestsTitle, LangPack::Get("ReBirhtPopup_AutoCurrentCount"));
    SetText(guests, LangPack::Get("ReBirthPopup_AutoGuestCount", user.SellCount()));
}

void ReBirthScreen::Fade(Action then) {
    if (!mAnimation) return then();
    SetActive(mAnimation, true);
    // The handler is attached before the restart, so the end of the fade cannot be missed. Without
    // an animation the step has already run above, which keeps a rebirth from stalling on a layout
    // that has no fade.
    mAnimation->finished.Add(this, std::move(then));
    mAnimation->Restart();
}

void ReBirthPopup::Describe(Schema<ReBirthPopup>& schema) {
    schema.Field("mGainGoldAdd", &ReBirthPopup::mGainGoldAdd);
    schema.Field("mGainGoldCurrent", &ReBirthPopup::mGainGoldCurrent);
    schema.Field("mPropertyPoint", &ReBirthPopup::mPropertyPoint);
    schema.Field("mAutoguestLabel", &ReBirthPopup::mAutoguestLabel);
    schema.Field("mNextAutoGuestLabel", &ReBirthPopup::mNextAutoGuestLabel);
    schema.Field("mDiavalue", &ReBirthPopup::mDiavalue);
    schema.Field("mlangDia", &ReBirthPopup::mlangDia);
    schema.Field("mButton", &ReBirthPopup::mButton);
    schema.Field("mDia", &ReBirthPopup::mDia);
    schema.Handler("Click_Rebirth", &ReBirthPopup::Click_Rebirth);
}

void ReBirthPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SoundController::Instance().Effect_Rebirth_Popup();
    ShowStanding(mGainGoldCurrent, mAutoguestLabel, mNextAutoGuestLabel);
    // Only streets past the limit earn the extra bonus, and the clamp keeps earlier ones from
    // making it negative. With a limit of 10, street 12 counts 2, so an added value of 0.25 shows
    // as +50%, while street 8 counts 0.
    const int streetsBeyond =
        std::max(StreetManager::Instance().SelectStreet()->Id() - ConfigTable::StreetReStartLimitID(), 0);
    SetText(mGainGoldAdd, Format("[FFD252]+{0}% [87f017]+{1}%", Percent(ConfigTable::StreetReStartDefaultValue()),
                                 Percent(ConfigTable::StreetReStartAddValue() * static_cast<float>(streetsBeyond))));
    SetText(mPropertyPoint, "[FFD252]" + Util::NumberSymbol(VLUser::Instance().CurrentPropertyValue()));
    ButtonSetting();
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void ReBirthPopup::ButtonSetting() {
    const bool open = StreetManager::Instance().CheckReStart();
    SetSprite(mButton, open ? Util::ActiveBtnColor_Green : Util::DeActiveButtonSpriteName);
    // Turning off the collider is what blocks the tap; the grey sprites and labels only show it.
    // Click_Rebirth does not ask CheckReStart again.
    if (mButton) SetEnabled(mButton->GetNode().Get<Collider>(), open);
    Util::SetUISpriteFileName(mDia, open ? Util::ActiveDiaIconName : Util::DeActiveDiaIconName, true);
    SetText(mDiavalue, std::to_string(Config::CONST_REBIRTH_COST));
    for (Label* label : {mlangDia.Get(), mDiavalue.Get()}) {
        if (!label) continue;
        label->SetColor(open ? Util::WhiteColor : Util::DeActiveLabelColor);
        if (!open) label->SetOutlineColor(Util::WhiteColor);
    }
}

void ReBirthPopup::Click_Rebirth() {
    // Taps during the fade stop here, before the payment, so one rebirth is not charged twice.
    if (mAccepted) return;
    if (!PayDiamonds(Config::CONST_REBIRTH_COST)) return;
    if (!StreetManager::Instance().SellAllVelloran()) return LogError("ReBirth Fail");
    // The scene reloads at the end of the fade, so nothing may close the popup from here on.
    mAccepted = true;
    // The Android back button would otherwise close the popup under the running fade.
    isAndroidBackButtonClose = false;
    AnimationFadeIn();
}

void ReBirthPopup::AnimationFadeIn() {
    SoundController::Instance().Effect_Rebirth_Start();
    Fade([] { GameLayer::Instance()->SceneLoad(); });
}

void ReBirthSuccessPopup::Describe(Schema<ReBirthSuccessPopup>& schema) {
    schema.Field("mGoldGain", &ReBirthSuccessPopup::mGoldGain);
    schema.Field("mAutoGuest", &ReBirthSuccessPopup::mAutoGuest);
    schema.Field("mAutoGuestValue", &ReBirthSuccessPopup::mAutoGuestValue);
    schema.Field("mParticle", &ReBirthSuccessPopup::mParticle);
}

void ReBirthSuccessPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    AnimationFadeOut();
    ShowStanding(mGoldGain, mAutoGuest, mAutoGuestValue);
    SetParticleSorting(mParticle);
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void ReBirthSuccessPopup::AnimationFadeOut() {
    SoundController::Instance().Effect_Rebirth_End();
    // The fade's node is switched off at the end so that it does not stay over the popup.
    Fade([this] { SetActive(mAnimation, false); });
}
