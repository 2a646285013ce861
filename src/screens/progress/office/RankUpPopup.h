/*
 * Carries the two places from the caller to the popup that shows them.
 */
#pragma once

#include "ui/popups/PopupUI.h"

struct RankUpPopupData : PopupData {
    // The first-place flag follows from the new rank alone: a move from 4 to 1 sets it, one from 4
    // to 2 does not.
    RankUpPopupData(int previous, int rank) : PreRank(previous), Rank(rank), isFirst(rank == 1) {}

    int PreRank;
    int Rank;
    bool isFirst;
};

// Congratulates the player on a better place in the property ranking.
class RankUpPopup final : public PopupUI {
public:
    static void Describe(Schema<RankUpPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    Ref<Sprite> mMainImg;
    Ref<Label> mLangLabel;
    Ref<Label> mBefore;
    Ref<Label> mAfter;
    Ref<Node> mParticle;
};
