#pragma once

#include "ui/popups/PopupUI.h"

class BusButton;

struct TouristBusPopupData : PopupData {
    explicit TouristBusPopupData(BusButton* button) : mbusbutton(button) {}

    BusButton* mbusbutton;
};
