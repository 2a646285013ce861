#pragma once

#include "ui/popups/PopupUI.h"

// Asks whether to spend diamonds on one more building slot.
class DiaSlotBuyPopup final : public PopupUI {
public:
    static void Describe(Schema<DiaSlotBuyPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_BuyBtn();

private:
    Ref<Label> mDiaCost;
    int diacost = 0;
};
