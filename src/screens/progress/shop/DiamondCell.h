#pragma once

#include "screens/progress/shop/ShopCell.h"

// The offer of diamonds, some of which may be shown as a bonus.
class DiamondCell final : public ShopCell {
public:
    static void Describe(Schema<DiamondCell>& schema);

    void SetDiamondCell(const ShopData* offer);
    void SetOffer(const ShopData* offer) override { SetDiamondCell(offer); }
    void Refresh() override;
    void Click_Buy();

private:
    Ref<Label> mDiaCount;
    Ref<Sprite> mDiaImg;
    Ref<Label> mPrice;
    // Its parent is hidden for an offer without a bonus.
    Ref<Label> mBonusValue;
    Ref<Label> mTitle;
    Ref<Sprite> mPurchaseBtn;
};
