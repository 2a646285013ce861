#include "engine/layout/Schema.h"
#include "ui/popups/PopupUI.h"

// Says that no ad could be loaded; its layout holds all there is to it.
class iOSADPopup final : public PopupUI {};

REGISTER_COMPONENT(iOSADPopup, PopupUI);
