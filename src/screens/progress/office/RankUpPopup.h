#pragma once

#include "ui/popups/PopupUI.h"

struct RankUpPopupData : PopupData {
    RankUpPopupData(int previous, int rank) : PreRank(previous), Rank(rank) {}

    int PreRank;
    int Rank;
};
