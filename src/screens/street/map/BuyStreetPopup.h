#pragma once

#include "ui/popups/PopupUI.h"

struct StreetData;

struct BuyStreetPopupData : PopupData {
    explicit BuyStreetPopupData(const StreetData* street) : mStreetData(street) {}

    const StreetData* mStreetData;
};
