#pragma once

#include "foundation/BVBehaviour.h"

class Label;
class ShopData;
class Sprite;

// The base of an offer's card in the shop.
class ShopCell : public BVBehaviour {
public:
    static void Describe(Schema<ShopCell>& schema);

    virtual void SetOffer(const ShopData* offer) = 0;
    virtual void Refresh() = 0;

protected:
    // Counts a purchase, and grants the offer's pool through the reward popup.
    static void Purchase(const ShopData& offer);
    // What the buy button does: buys once if the limit allows, then shows the card anew. False when it did not buy.
    bool BuyOnTap();

    // The offer's limit still allows a purchase.
    bool IsValid() const;
    void PaintFrame(Sprite* frame) const;
    // The limit, and how much of it is used.
    std::string LimitText() const;
    // The offer's price on its tag, and no tag at all on an offer that costs nothing.
    void ShowPrice(Label* price) const;

    const ShopData* mShopdata = nullptr;

private:
    // For an offer whose own colour is missing or malformed.
    Color frameColor{0, 0, 0, 0};
};
