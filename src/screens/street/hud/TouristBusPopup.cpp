/*
 * Offers the tourist bus and starts it once the player has paid with diamonds or watched an ad.
 * SetPopupInfo builds the start action from the button in the popup data, and both click handlers
 * run that action, count the mission and close the popup. While it is enabled, the popup also
 * listens for the bus button's disappearance and then cancels itself.
 */
#include "screens/street/hud/TouristBusPopup.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "foundation/Config.h"
#include "player/VLUser.h"
#include "player/missions/MissionManager.h"
#include "scene/GameLayer.h"
#include "scene/guests/GuestManager.h"
#include "screens/CountedAd.h"
#include "screens/PayDiamonds.h"
#include "screens/street/hud/BusButton.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(TouristBusPopup, PopupUI);

void TouristBusPopup::Describe(Schema<TouristBusPopup>& schema) {
    schema.Field("mLangDes_2", &TouristBusPopup::mLangDes_2);
    schema.Field("mPriceDia", &TouristBusPopup::mPriceDia);
    schema.Handler("Click_Dia", &TouristBusPopup::Click_Dia);
    schema.Handler("Click_ADview", &TouristBusPopup::Click_ADview);
}

void TouristBusPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SoundController::Instance().EffectBusPop();
    if (const auto offer = DataAs<TouristBusPopupData>(data)) {
        // The button can be gone by the time this runs. The bus time is set all the same, and just
        // the redraw is skipped.
        mOkAction = [button = Ref(offer->mbusbutton)] {
            VLUser::Instance().SetBusBuffTime();
            if (button) button->RefreshBuff();
        };
    }
    SetText(mLangDes_2, LangPack::Get("TouristBusPopup_Des_2"));
    SetText(mPriceDia, std::to_string(Config::CONST_TOURIST_BUS_DIA));
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void TouristBusPopup::OnEnable() {
    // The listener captures a bare `this`, so OnDisable has to remove it under the same key.
    BusButton::OnDisApear.Add(this, [this] { HideAction_Cancel(); });
}

void TouristBusPopup::OnDisable() {
    BusButton::OnDisApear.Remove(this);
}

void TouristBusPopup::Click_Dia() {
    if (!PayDiamonds(Config::CONST_TOURIST_BUS_DIA)) return;
    Run(mOkAction);
    OnClickOK();
    CreateGuest();
    GameLayer::AnalyticsLogEvent(LogEventName::bus_dia);
}

void TouristBusPopup::Click_ADview() {
    // The reward does not depend on the popup still being open, so the action is copied into the
    // callback and `self` guards nothing but the closing.
    ShowCountedAd([self = Ref(this), startBus = mOkAction] {
        Run(startBus);
        GameLayer::AnalyticsLogEvent(LogEventName::ad_bus);
        CreateGuest();
        if (self) self->OnClickOK();
    });
}

void TouristBusPopup::CreateGuest() {
    MissionManager::Instance().AddValue(MissionType::BusEvent, 1);
    // The mission counts even where there is no guest manager to play the animation.
    if (GuestManager::HasInstance()) GuestManager::Instance()->ShowBusAnimation();
}
