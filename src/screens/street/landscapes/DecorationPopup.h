#pragma once

#include "ui/popups/PopupUI.h"

class LandScapeSlot;

struct DecorationPopupData : PopupData {
    explicit DecorationPopupData(LandScapeSlot* slot) : mslot(slot) {}

    LandScapeSlot* mslot;
};
