#pragma once

#include "ui/popups/PopupUI.h"

class Building;

struct BuildingInfoPopupData : PopupData {
    BuildingInfoPopupData(Building* building, Action closeAction)
        : mbuilding(building), CloseActionPopup(std::move(closeAction)) {}

    Building* mbuilding;
    Action CloseActionPopup;
};
