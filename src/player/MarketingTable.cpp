/*
 * Reads the advertising campaigns from their table and finds one by its type. The type is parsed
 * from its name once, at loading, so later lookups compare enum values.
 */
#include "player/MarketingTable.h"

#include "foundation/Util.h"

void MarketingData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    Type = Util::Parse<MarketingType>(data.GetString("MarketingType"));
    MarketingTime = data.GetFloat("MarketingTime");
    CostMultiple = data.GetInt("CostMultiple");
    VisitMultiple = data.GetInt("VisitMultiple");
    IconSpriteNameOn = data.GetString("IconSpriteNameOn");
    IconSpriteNameOff = data.GetString("IconSpriteNameOff");
}

const MarketingData* MarketingTable::GetDataWitType(MarketingType type) {
    return Find([type](const MarketingData& campaign) { return campaign.Type == type; });
}
