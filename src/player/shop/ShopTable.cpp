/*
 * Reads the shop's offers from their rows and answers questions about the whole table. An offer
 * keeps only the id of its reward pool and looks the pool up at each call, so the pool table has
 * to be loaded by then, not before the offers are.
 */
#include "player/shop/ShopTable.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "foundation/Util.h"
#include "player/rewards/RewardPoolTable.h"

void ShopData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    Type = Util::Parse<ShopType>(data.GetString("Type"));
    PriceType = Util::Parse<::PriceType>(data.GetString("PriceType"));
    Price = data.GetInt("Price");
    PriceIncreaseRate = data.GetInt("PriceIncreaseRate");
    Index = data.GetInt("Index");
    TagText = data.GetString("TagText");
    IconFileName = data.GetString("IconFileName");
    FrameColor = data.GetString("FrameColor");
    RewardPoolID = data.GetInt("RewardPoolID");
    IconScale = data.GetFloat("IconScale");
    PurchasePopupDesc = data.GetString("PurchasePopupDesc");
    PurchaseLimitType = Util::Parse<::PurchaseLimitType>(data.GetString("PurchaseLimitType"));
    PurchaseLimitValue = data.GetInt("PurchaseLimitValue");
    LightFrameIndex = data.GetInt("LightFrameIndex");
}

const RewardPoolData* ShopData::RewardPoolData() const {
    return RewardPoolTable::GetData(RewardPoolID);
}

std::vector<const ShopData*> ShopTable::GetData(ShopType type) {
    return FindAll([type](const ShopData& offer) { return offer.Type == type; });
}

// Account limits of 1 and 2 add up to 3, while one auto touch offer with another kind of limit
// makes the answer empty. Without such an offer the result is 0, which is not the same as empty.
std::optional<int> ShopTable::AutoTouchPurchaseLimit() {
    int limit = 0;
    for (const ShopData& offer : Datas()) {
        const ::RewardPoolData* pool = offer.RewardPoolData();
        if (!pool || std::ranges::count(pool->RewardTypes, RewardType::AutoBuff) == 0) continue;
        if (offer.PurchaseLimitType != PurchaseLimitType::Account) return std::nullopt;
        // A negative limit adds nothing, and the clamped 64-bit sum cannot overflow.
        limit = ClampToInt(int64_t{limit} + std::max(offer.PurchaseLimitValue, 0));
    }
    return limit;
}
