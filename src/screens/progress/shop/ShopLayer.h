#pragma once

#include "engine/scene/Node.h"
#include "player/shop/ShopTable.h"

class Grid;
class Layout;
class ShopCell;

// One page of the shop. It makes a cell for each of its offers when it is first shown.
class ShopLayer : public Component {
public:
    static void Describe(Schema<ShopLayer>& schema);

    void InitSetting();
    void Refresh();

    void Start() override { InitSetting(); }

protected:
    explicit ShopLayer(ShopType type) : mType(type) {}

    // Cells and offers pair up by position, so a page lists its plain offers first.
    virtual void CreateCells();
    void CreateLayerCell(const Layout* layout);

private:
    void SetLayerCells();

    ShopType mType;
    const Layout* mLayerCell = nullptr;
    Ref<Grid> mLayerGrid;
    std::vector<const ShopData*> mShopListData;
    std::vector<Ref<ShopCell>> mCells;
};

// The page of the packages.
class PackageLayer final : public ShopLayer {
public:
    PackageLayer() : ShopLayer(ShopType::Package) {}
};

// The page of the diamonds.
class DiamondLayer final : public ShopLayer {
public:
    DiamondLayer() : ShopLayer(ShopType::Diamond) {}
};

// The page of the rewards for ads, which ends with the auto touch.
class OtherLayer final : public ShopLayer {
public:
    static void Describe(Schema<OtherLayer>& schema);

    OtherLayer() : ShopLayer(ShopType::Other) {}

private:
    void CreateCells() override;

    const Layout* mAutoPrefab = nullptr;
};
