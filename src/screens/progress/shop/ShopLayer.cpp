/*
 * Builds a shop page from the offers of its type. Start runs InitSetting, which fetches the
 * offers, lets the virtual CreateCells make the cells, hands offers to cells by position and then
 * lays out the grid. OtherLayer overrides CreateCells to add one more cell at the end.
 */
#include "screens/progress/shop/ShopLayer.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "screens/progress/shop/ShopCell.h"

REGISTER_COMPONENT(ShopLayer, Component);

void ShopLayer::Describe(Schema<ShopLayer>& schema) {
    schema.Field("mLayerCell", &ShopLayer::mLayerCell);
    schema.Field("mLayerGrid", &ShopLayer::mLayerGrid);
}

void ShopLayer::InitSetting() {
    mShopListData = ShopTable::GetData(mType);
    if (mLayerCell && mLayerGrid) CreateCells();
    SetLayerCells();
    Reposition(mLayerGrid);
}

void ShopLayer::CreateCells() {
    for (const ShopData* offer : mShopListData) {
        if (offer->Index == 0) CreateLayerCell(mLayerCell);
    }
}

void ShopLayer::CreateLayerCell(const Layout* layout) {
    if (auto* cell = Instantiate<ShopCell>(layout, &mLayerGrid->GetNode())) mCells.emplace_back(cell);
}

void ShopLayer::SetLayerCells() {
    // Stops at the shorter list: with three cells and two offers the last cell is given no offer.
    for (size_t i = 0; i < std::min(mCells.size(), mShopListData.size()); ++i) mCells[i]->SetOffer(mShopListData[i]);
}

void ShopLayer::Refresh() {
    for (ShopCell* cell : mCells) cell->Refresh();
}

REGISTER_COMPONENT(PackageLayer, ShopLayer);
REGISTER_COMPONENT(DiamondLayer, ShopLayer);
REGISTER_COMPONENT(OtherLayer, ShopLayer);

void OtherLayer::Describe(Schema<OtherLayer>& schema) {
    schema.Field("mAutoPrefab", &OtherLayer::mAutoPrefab);
}

void OtherLayer::CreateCells() {
    // The extra cell must come last: after two plain offers it is the third cell, and so takes the
    // third offer.
    ShopLayer::CreateCells();
    CreateLayerCell(mAutoPrefab);
}
