#pragma once

#include "ui/popups/PopupUI.h"

class LandScape;
class LandScapeSlot;

struct LandScapeDetailPopupData : PopupData {
    LandScapeDetailPopupData(LandScapeSlot* slot, LandScape* landscape, Action refresh)
        : mSlot(slot), mlandScape(landscape), mRefreshpopupCells(std::move(refresh)) {}

    LandScapeSlot* mSlot;
    LandScape* mlandScape;
    Action mRefreshpopupCells;
};
