#pragma once

#include "ui/popups/PopupUI.h"

struct LandScapeData;

struct LandScapePopupData : PopupData {
    explicit LandScapePopupData(const LandScapeData* row) : mdata(row) {}

    const LandScapeData* mdata;
};
