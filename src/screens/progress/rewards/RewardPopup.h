#pragma once

#include "ui/popups/PopupUI.h"

class Grid;
class RewardCell;
struct RewardPopupData;

// Lists rewards, and grants those that come as amounts at the moment it opens.
class RewardPopup final : public PopupUI {
public:
    static void Describe(Schema<RewardPopup>& schema);

    // Opens one for the reward. An ad can end after the street is gone: the reward is then granted unseen.
    static void Present(RewardPopupData reward, bool sound = true);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    void List(const RewardPopupData& reward);

    // The whole list, its top line and its bottom line.
    Ref<Grid> mTotalGrid;
    Ref<Grid> mGrid_T;
    Ref<Grid> mGrid_B;
    std::vector<Ref<RewardCell>> mCells;
    Ref<Node> mParticle;
};
