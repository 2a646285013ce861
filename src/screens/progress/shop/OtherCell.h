#pragma once

#include "screens/progress/shop/ShopCell.h"

// The offer of a reward for an ad, or of the permanent auto touch and then its upgrades for diamonds.
class OtherCell final : public ShopCell {
public:
    static void Describe(Schema<OtherCell>& schema);

    void SetOtherCell(const ShopData* offer);
    void SetOffer(const ShopData* offer) override { SetOtherCell(offer); }
    void Refresh() override;
    bool CheckAutoTouch() const;
    void Click_ADView();
    void Click_AutoTouchBuyBtn();

private:
    // Moves on to the upgrade once the auto touch itself is sold out.
    void AutoTouchSetting();
    void LimitSetting();
    void OtherRewardSetting();
    void OtherIconSetting();
    void BuyBtnSetting();
    void DeActiveADViewSetting();
    void DeActiveBuyBtn();

    Ref<Label> mTitle;
    Ref<Label> mPurchaseLimit;
    Ref<Sprite> mCellimg;
    Ref<Label> mRewardValue;
    Ref<Sprite> mFrame;
    Ref<Node> upgradeEffect;
    Ref<Sprite> mBuyBtnImg;
    Ref<Sprite> mWealth;
    Ref<Label> mWealthvalue;
    Ref<Sprite> mADBtn;
    Ref<Sprite> mADImg;
    Ref<Label> mADLabel;
    bool IsAutoUpgrade = false;
};
