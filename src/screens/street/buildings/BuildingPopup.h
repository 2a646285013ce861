#pragma once

#include "ui/popups/PopupUI.h"
#include "world/buildings/BuildingTypes.h"

struct BuildingPopupData : PopupData {
    BuildingPopupData(int slot, BuildingSlotLocateDir direction) : mSlot(slot), mDirection(direction) {}

    int mSlot;
    BuildingSlotLocateDir mDirection;
};
