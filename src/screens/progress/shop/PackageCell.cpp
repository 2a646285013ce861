/*
 * Draws a package offer with one child cell for each reward in its pool, and handles its purchase.
 * SetPackageCell stores the offer, draws the fixed parts through Refresh and then adds the product
 * cells to the grid. Each product finds its own reward by its position there, so the order of the
 * children must match the order of the pool.
 */
#include "screens/progress/shop/PackageCell.h"

#include "engine/base/Format.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/rewards/RewardPoolTable.h"
#include "player/shop/ShopTable.h"
#include "scene/touch/TouchController.h"
#include "screens/progress/GreyOut.h"
#include "screens/progress/rewards/RewardCell.h"
#include "screens/street/hud/GameUI.h"

REGISTER_COMPONENT(PackageProduct, BVBehaviour);

void PackageProduct::Describe(Schema<PackageProduct>& schema) {
    schema.Field("mProductImg", &PackageProduct::mProductImg);
    schema.Field("mProductValue", &PackageProduct::mProductValue);
}

void PackageProduct::SetProduct(const ShopData& offer) {
    const RewardPoolData* pool = offer.RewardPoolData();
    if (!pool) return;
    // The second child, number 1, shows entry 1 of the pool. The product must therefore already
    // hang in its grid when this is called.
    const RewardResult item = pool->Entry(ChildNum());
    ShowRewardIcon(mProductImg, item.RewardType, true);
    SetText(mProductValue, Util::NumberSymbol(item.Value));
}

REGISTER_COMPONENT(PackageCell, ShopCell);

void PackageCell::Describe(Schema<PackageCell>& schema) {
    schema.Field("mframe", &PackageCell::mframe);
    schema.Field("mShopImage", &PackageCell::mShopImage);
    schema.Field("mShopTitle", &PackageCell::mShopTitle);
    schema.Field("mShopPurchaseLabel", &PackageCell::mShopPurchaseLabel);
    schema.Field("mBonuseValue", &PackageCell::mBonuseValue);
    schema.Field("mBuyPrice", &PackageCell::mBuyPrice);
    schema.Field("mPurchaseBtn", &PackageCell::mPurchaseBtn);
    schema.Field("mPrefabPackageProduct", &PackageCell::mPrefabPackageProduct);
    schema.Field("muigrid", &PackageCell::muigrid);
    schema.Handler("Click_Buy", &PackageCell::Click_Buy);
}

void PackageCell::SetPackageCell(const ShopData* offer) {
    mShopdata = offer;
    // An offer of another type draws nothing and adds no products.
    if (!offer || offer->Type != ShopType::Package) return;
    Refresh();
    // Products are added here and not in Refresh, since each redraw would otherwise add another
    // set.
    SetPackageProduct();
}

void PackageCell::SetPackageProduct() {
    const RewardPoolData* pool = mShopdata->RewardPoolData();
    if (!pool || !muigrid || !mPrefabPackageProduct) return;
    for (int i = 0; i < pool->Count(); ++i) {
        // Instantiating under the grid gives the product its place before SetProduct asks for it.
        // A pool of 3 yields children 0, 1 and 2, as long as the grid starts out empty.
        Instantiate<PackageProduct>(mPrefabPackageProduct, &muigrid->GetNode())->SetProduct(*mShopdata);
    }
    // Arranged once, after the last product is in.
    Reposition(muigrid);
}

void PackageCell::Refresh() {
    if (!mShopdata) return;
    PaintFrame(mframe);
    Util::SetUISpriteFileName(mShopImage, mShopdata->IconFileName, true);
    SetText(mShopTitle, mShopdata->name());
    // Any limit is shown here, even a limit of 1, unlike in OtherCell.
    const bool limited = mShopdata->PurchaseLimitType != PurchaseLimitType::None;
    SetActive(mShopPurchaseLabel, limited);
    if (limited) SetText(mShopPurchaseLabel, LimitText());
    SetText(mBonuseValue, Format("{0}%", mShopdata->TagText));
    ShowPrice(mBuyPrice);
    if (!IsValid()) GreyOut(mPurchaseBtn, nullptr);
}

void PackageCell::Click_Buy() {
    // When BuyOnTap returns false, neither the starter package icon nor the callback is touched.
    if (!BuyOnTap()) return;
    TouchController* touch = GameUI::Instance()->mTouchController;
    // Buying the starter package can change whether its icon belongs on the street screen, so only
    // that offer's id asks for the check.
    if (touch && mShopdata->id == Config::CONST_SHOPDATA_STARTERPACKAGE_ID) touch->CheckStarterPackageIcon();
    Run(mCallback);
}
