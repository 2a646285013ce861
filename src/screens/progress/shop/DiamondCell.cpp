/*
 * Draws one diamond offer of the shop and passes a tap on to the purchase code of ShopCell.
 * Setting an offer stores it and redraws the cell from it, and an offer without a reward pool
 * leaves the cell as it was.
 */
#include "screens/progress/shop/DiamondCell.h"

#include "engine/base/Format.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/rewards/RewardPoolTable.h"
#include "player/shop/ShopTable.h"
#include "screens/progress/GreyOut.h"

REGISTER_COMPONENT(DiamondCell, ShopCell);

void DiamondCell::Describe(Schema<DiamondCell>& schema) {
    schema.Field("mDiaCount", &DiamondCell::mDiaCount);
    schema.Field("mDiaImg", &DiamondCell::mDiaImg);
    schema.Field("mPrice", &DiamondCell::mPrice);
    schema.Field("mBonusValue", &DiamondCell::mBonusValue);
    schema.Field("mTitle", &DiamondCell::mTitle);
    schema.Field("mPurchaseBtn", &DiamondCell::mPurchaseBtn);
    schema.Handler("Click_Buy", &DiamondCell::Click_Buy);
}

void DiamondCell::SetDiamondCell(const ShopData* offer) {
    mShopdata = offer;
    Refresh();
}

void DiamondCell::Refresh() {
    const RewardPoolData* pool = mShopdata ? mShopdata->RewardPoolData() : nullptr;
    if (!pool) return;
    const int bonus = mShopdata->PriceIncreaseRate;
    // The pool's first entry holds the full amount with the bonus already in it, so the bonus is
    // taken off before it is shown apart: 120 with a bonus of 20 reads 100+20.
    const std::string base = Util::NumberSymbol(pool->Entry(0).Value - bonus);
    SetText(mDiaCount, bonus > 0 ? Format("{0}+{1}", base, Util::NumberSymbol(bonus)) : base);
    Util::SetUISpriteFileName(mDiaImg, mShopdata->IconFileName, true);
    SetText(mTitle, mShopdata->name());
    ShowPrice(mPrice);
    SetText(mBonusValue, Format("{0}%", mShopdata->TagText));
    // The tag text alone decides whether the percentage shows, independently of the bonus amount
    // above. Hiding the parent takes everything around the label with it.
    if (mBonusValue) SetActive(mBonusValue->GetNode().Parent(), !mShopdata->TagText.empty());
    if (!IsValid()) GreyOut(mPurchaseBtn, nullptr);
}

void DiamondCell::Click_Buy() {
    BuyOnTap();
}
