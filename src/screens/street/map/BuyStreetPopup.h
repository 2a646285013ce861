/*
 * Declares the popup that sells the next street, and the data that carries that street to it as a
 * plain pointer, which the popup does not own.
 */
#pragma once

#include "ui/popups/PopupUI.h"

struct StreetData;

struct BuyStreetPopupData : PopupData {
    explicit BuyStreetPopupData(const StreetData* street) : mStreetData(street) {}

    const StreetData* mStreetData;
};

// States the condition and the price of the next street, and moves the player there.
class BuyStreetPopup final : public PopupUI {
public:
    static void Describe(Schema<BuyStreetPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_BuyStreet();

private:
    void ShowOffer(const StreetData& street);
    bool Pay() const;
    static void BuyStreetData();

    Ref<Label> mStreetName;
    Ref<Sprite> mStreetImg;
    Ref<Label> mConditionValue;
    Ref<Sprite> mBuyType;
    Ref<Label> mValue;

    const StreetData* mStreetData = nullptr;
    // Set together with mCost by ShowOffer; Pay reads both, so they must change as a pair.
    bool IsGold = false;
    int64_t mCost = 0;
};
