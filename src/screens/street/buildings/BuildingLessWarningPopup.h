#pragma once

#include "ui/popups/PopupUI.h"

// Warns that the street has only one building left.
class BuildingLessWarningPopup final : public PopupUI {
public:
    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
};
