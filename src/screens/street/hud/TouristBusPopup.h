#pragma once

#include "ui/popups/PopupUI.h"

class BusButton;

struct TouristBusPopupData : PopupData {
    explicit TouristBusPopupData(BusButton* button) : mbusbutton(button) {}

    BusButton* mbusbutton;
};

// Sells five minutes of tourist buses for diamonds or an ad. The offer ends when the bus button leaves.
class TouristBusPopup final : public PopupUI {
public:
    static void Describe(Schema<TouristBusPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_Dia();
    void Click_ADview();
    static void CreateGuest();

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Label> mLangDes_2;
    Ref<Label> mPriceDia;
    // Starts the bus. It holds nothing of the popup, which an ad can outlast.
    Action mOkAction;
};
