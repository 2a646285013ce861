#pragma once

#include "ui/popups/PopupUI.h"

class LandScape;

struct RemoveDecorationPopupData : PopupData {
    explicit RemoveDecorationPopupData(LandScape* landscape) : mLand(landscape) {}

    LandScape* mLand;
};
