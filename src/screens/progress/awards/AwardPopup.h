#pragma once

#include "ui/popups/PopupUI.h"

class Award;

struct AwardPopupData : PopupData {
    explicit AwardPopupData(Award* award) : mAward(award) {}

    Award* mAward;
};
