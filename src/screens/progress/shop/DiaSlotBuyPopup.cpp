/*
 * Shows the price of the next slot and charges it on a tap. The slot itself is left to the OK
 * action.
 */
#include "screens/progress/shop/DiaSlotBuyPopup.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "player/Wealth.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(DiaSlotBuyPopup, PopupUI);

void DiaSlotBuyPopup::Describe(Schema<DiaSlotBuyPopup>& schema) {
    schema.Field("mDiaCost", &DiaSlotBuyPopup::mDiaCost);
    schema.Handler("Click_BuyBtn", &DiaSlotBuyPopup::Click_BuyBtn);
}

void DiaSlotBuyPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    // The price is kept from opening, so the tap charges the number shown.
    diacost = StreetManager::Instance().DiaSlotCost();
    SetText(mDiaCost, std::to_string(diacost));
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void DiaSlotBuyPopup::Click_BuyBtn() {
    LogInfo("Buy Slot ");
    // If the diamonds can't be spent, the OK action doesn't run.
    if (Wealth::Instance().UseDiamond(diacost)) OnClickOK();
}
