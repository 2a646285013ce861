/*
 * Plays the failure sound as the warning is set up, and leaves everything else to the base popup.
 */
#include "screens/street/buildings/BuildingLessWarningPopup.h"

#include "engine/layout/Schema.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(BuildingLessWarningPopup, PopupUI);

void BuildingLessWarningPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SoundController::Instance().Effect_MissinFailedPop();
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}
