/*
 * Gives each of the popup's panels, apart from null ones, a fixed order before the base class sets
 * the popup up.
 */
#include "screens/progress/tutorial/HelpPinchPopup.h"

#include "engine/layout/Schema.h"
#include "engine/render/Drawable.h"

REGISTER_COMPONENT(HelpPinchPopup, PopupUI);

void HelpPinchPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    constexpr int kAboveTutorial = 270;
    for (Panel* panel : popupPanel) {
        if (panel) panel->SetOrder(kAboveTutorial);
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}
