#pragma once

#include "screens/progress/shop/ShopCell.h"

class Grid;
class Layout;

// One item of a package. Its place among its siblings says which.
class PackageProduct final : public BVBehaviour {
public:
    static void Describe(Schema<PackageProduct>& schema);

    void SetProduct(const ShopData& offer);

private:
    Ref<Sprite> mProductImg;
    Ref<Label> mProductValue;
};

// The offer of several rewards at once.
class PackageCell final : public ShopCell {
public:
    static void Describe(Schema<PackageCell>& schema);

    void SetPackageCell(const ShopData* offer);
    void SetOffer(const ShopData* offer) override { SetPackageCell(offer); }
    void Refresh() override;
    void Click_Buy();

    // Runs after a purchase.
    Action mCallback;

private:
    void SetPackageProduct();

    Ref<Sprite> mframe;
    Ref<Sprite> mShopImage;
    Ref<Label> mShopTitle;
    Ref<Label> mShopPurchaseLabel;
    Ref<Label> mBonuseValue;
    Ref<Label> mBuyPrice;
    Ref<Sprite> mPurchaseBtn;
    const Layout* mPrefabPackageProduct = nullptr;
    Ref<Grid> muigrid;
};
