#pragma once

#include "ui/popups/PopupUI.h"

struct BuildingSlotOpenPopupData : PopupData {
    explicit BuildingSlotOpenPopupData(Action onShown) : Initaction(std::move(onShown)) {}

    Action Initaction;
};

// Tells that a row has opened one more slot.
class BuildingSlotOpenPopup final : public PopupUI {
public:
    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
};
