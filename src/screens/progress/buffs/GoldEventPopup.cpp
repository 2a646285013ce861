/*
 * Plays its own sound as it opens and puts the character one step below LowDepth, behind the
 * window.
 */
#include "screens/progress/buffs/GoldEventPopup.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/util/Widgets.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(GoldEventPopup, PopupUI);

void GoldEventPopup::Describe(Schema<GoldEventPopup>& schema) {
    schema.Field("mCharacter", &GoldEventPopup::mCharacter);
}

void GoldEventPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SoundController::Instance().Effect_GoldEventPopup();
    Util::SetSkeletonDepth(mCharacter, LowDepth - 1);
    // Only cancel is wrapped. The caller's cancel runs first, so the HUD button is refreshed after
    // whatever it changed.
    PopupUI::SetPopupInfo(type, data, ok, [cancel] {
        Run(cancel);
        GameUI::Instance()->RefreshGoldEvent();
    });
}
