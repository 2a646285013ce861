/*
 * Offers the auto touch against diamonds or an ad. Neither handler grants anything itself: both
 * end in the OK action that the opener passed to SetPopupInfo, reached through OnClickOK or, when
 * the popup is gone after an ad, by running a saved copy.
 */
#include "screens/progress/buffs/AutoTouchPopup.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"
#include "foundation/Config.h"
#include "foundation/util/Widgets.h"
#include "scene/GameLayer.h"
#include "screens/CountedAd.h"
#include "screens/PayDiamonds.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(AutoTouchPopup, PopupUI);

void AutoTouchPopup::Describe(Schema<AutoTouchPopup>& schema) {
    schema.Field("mCharacter", &AutoTouchPopup::mCharacter);
    schema.Field("mDiavalue", &AutoTouchPopup::mDiavalue);
    schema.Handler("Click_DiaTouch", &AutoTouchPopup::Click_DiaTouch);
    schema.Handler("Click_ADView", &AutoTouchPopup::Click_ADView);
}

void AutoTouchPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SoundController::Instance().Effect_MarketingClickSound();
    Util::SetSkeletonDepth(mCharacter, LowDepth - 5);
    SetText(mDiavalue, std::to_string(Config::CONST_AUTO_TOUCH_DIA_VALUE));
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void AutoTouchPopup::Click_DiaTouch() {
    // OK follows a successful payment; if it fails, the popup is not closed from here.
    if (PayDiamonds(Config::CONST_AUTO_TOUCH_DIA_VALUE)) return OnClickOK();
    GameLayer::AnalyticsLogEvent(LogEventName::auto_touch_10);
}

void AutoTouchPopup::Click_ADView() {
    // The OK action is copied now, because the member goes with the popup while the ad may still
    // be running.
    ShowCountedAd([self = Ref(this), grant = m_okAction] {
        GameLayer::AnalyticsLogEvent(LogEventName::ad_auto_touch);
        // Returning here keeps the grant from running a second time, since OK already runs it.
        if (self && self->TakesPresses()) return self->OnClickOK();
        Run(grant);
    });
}
