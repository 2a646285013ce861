/*
 * Runs the opener's action while the popup is being set up, not when it closes; data of another
 * type skips the action but still gets the sound.
 */
#include "screens/street/buildings/BuildingSlotOpenPopup.h"

#include "engine/layout/Schema.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(BuildingSlotOpenPopup, PopupUI);

void BuildingSlotOpenPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    if (const auto opened = DataAs<BuildingSlotOpenPopupData>(data)) Run(opened->Initaction);
    SoundController::Instance().Effect_MarketingClickSound();
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}
