#pragma once

#include "ui/popups/PopupUI.h"

enum class WealthLackType { Gold, Dia, Both };
ENUM_NAMES(WealthLackType, "Gold", "Dia", "Both");

struct WealthLackPopupData : PopupData {
    explicit WealthLackPopupData(WealthLackType type) : Type(type) {}

    WealthLackType Type;
};

// Says which currency is short, and offers the way to the shop.
class WealthLackPopup final : public PopupUI {
public:
    static void Describe(Schema<WealthLackPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_ShopBtn();

private:
    Ref<Label> mLangLabel;
    WealthLackType Type = WealthLackType::Gold;
};
