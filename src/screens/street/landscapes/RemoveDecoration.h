#pragma once

#include "ui/popups/PopupUI.h"

class LandScape;

struct RemoveDecorationPopupData : PopupData {
    explicit RemoveDecorationPopupData(LandScape* landscape) : mLand(landscape) {}

    LandScape* mLand;
};

// Asks whether to turn a landscape's levels and pieces into gold and the chance of a ticket.
class RemoveDecoration final : public PopupUI {
public:
    static void Describe(Schema<RemoveDecoration>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_SellLandScape();

private:
    Ref<Label> GoldValue;
    Ref<Label> TickekValue;
    Ref<Sprite> mLandImg;

    LandScape* mLand = nullptr;
    int64_t gold = 0;
};
