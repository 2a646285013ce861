#pragma once

#include "ui/popups/PopupUI.h"

struct ShopPopupData : PopupData {
    explicit ShopPopupData(int tab) : mTabIndex(tab) {}

    int mTabIndex;
};
