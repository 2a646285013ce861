/*
 * Puts the package with the configured id into its cell, and gives the cell a callback that hides
 * the popup as OK.
 */
#include "screens/progress/shop/StarterPackagePopup.h"

#include "engine/layout/Schema.h"
#include "foundation/Config.h"
#include "player/shop/ShopTable.h"
#include "screens/progress/shop/PackageCell.h"

REGISTER_COMPONENT(StarterPackagePopup, PopupUI);

void StarterPackagePopup::Describe(Schema<StarterPackagePopup>& schema) {
    schema.Field("mCell", &StarterPackagePopup::mCell);
}

void StarterPackagePopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    // Without a cell the popup is still set up by the base class.
    if (mCell) {
        mCell->SetPackageCell(ShopTable::GetData(Config::CONST_SHOPDATA_STARTERPACKAGE_ID));
        mCell->mCallback = [this] { HideAction_OK(); };
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}
