#include "player/shop/ShopTable.h"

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
