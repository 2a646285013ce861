#pragma once

#include "ui/popups/PopupUI.h"

// Sells a building's next grade. The opener's OK action raises the grade.
class RemodelingPopup final : public PopupUI {
public:
    static void Describe(Schema<RemodelingPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_Remodeling();

private:
    void ShowGains();
    void ShowCosts();
    void Remodeling();
    void CountTopGradeAwards() const;

    Ref<Sprite> mBuildingImg;
    Ref<Label> mPriceIncreaseLabel;
    Ref<Label> mSeatIncreaseLabel;
    Ref<Label> mWaitIncreaseLabel;
    // A price in gold alone, with `mGoldCost_1`, and one in gold and diamonds, with the other two.
    Ref<Node> mGoldRemodeling;
    Ref<Node> mDiaGoldRemodeling;
    Ref<Label> mGoldCost_1;
    Ref<Label> mGoldCost_2;
    Ref<Label> mDiaCost;
    Ref<Node> mParticle;

    Building* building = nullptr;
    int mremodelGoldCost = 0;
    int mremodelDiaCost = 0;
};
