#pragma once

#include "ui/popups/PopupUI.h"

// Tells how to zoom, above the tutorial's overlay.
class HelpPinchPopup final : public PopupUI {
public:
    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
};
