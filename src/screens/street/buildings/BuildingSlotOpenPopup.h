#pragma once

#include "ui/popups/PopupUI.h"

struct BuildingSlotOpenPopupData : PopupData {
    explicit BuildingSlotOpenPopupData(Action onShown) : mAction(std::move(onShown)) {}

    Action mAction;
};
