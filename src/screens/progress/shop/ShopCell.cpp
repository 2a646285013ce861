/*
 * Holds the buying and painting steps that a derived card puts together for the offer in
 * mShopdata. BuyOnTap checks the limit, counts the purchase, presents the reward, then calls the
 * derived Refresh so that the card shows the new count. PaintFrame, LimitText and ShowPrice read
 * mShopdata without a check, so an offer must be set before they are called.
 */
#include "screens/progress/shop/ShopCell.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/rewards/RewardPoolTable.h"
#include "player/shop/ShopStorageManager.h"
#include "player/shop/ShopTable.h"
#include "screens/progress/rewards/RewardPopup.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(ShopCell, BVBehaviour);

void ShopCell::Describe(Schema<ShopCell>& schema) {
    schema.Field("frameColor", &ShopCell::frameColor);
}

void ShopCell::Purchase(const ShopData& offer) {
    ShopStorageManager::Instance().Purchase(&offer);
    if (const RewardPoolData* pool = offer.RewardPoolData()) RewardPopup::Present(RewardPopupData(*pool));
}

bool ShopCell::BuyOnTap() {
    if (!IsValid()) return false;
    SoundController::Instance().EffectMainBTN();
    Purchase(*mShopdata);
    Refresh();
    return true;
}

bool ShopCell::IsValid() const {
    return mShopdata && ShopStorageManager::Instance().Valid(mShopdata);
}

void ShopCell::PaintFrame(Sprite* frame) const {
    SetColor(frame, Color::FromHex(mShopdata->FrameColor).value_or(frameColor));
}

std::string ShopCell::LimitText() const {
    const ShopStorageData* record = ShopStorageManager::Instance().Get(mShopdata);
    const int limit = mShopdata->PurchaseLimitValue;
    // With a limit of 3 and one purchase on record the text is given 3 and "(1/3)". An offer
    // without a record counts as 0 bought.
    return LangPack::Get(Format("ShopPopup_PurchaseLimit_{0}", mShopdata->PurchaseLimitType), limit,
                         Format("({0}/{1})", record ? record->count : 0, limit));
}

void ShopCell::ShowPrice(Label* price) const {
    SetText(price, Util::NumberSymbol(mShopdata->Price));
    // The tag is the label's parent node.
    if (price) SetActive(price->GetNode().Parent(), mShopdata->Price != 0);
}
