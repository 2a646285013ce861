#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "foundation/tables/RowTable.h"

enum class MarketingType { Adballon, Radio, TV, SNS, None };
ENUM_NAMES(MarketingType, "Adballon", "Radio", "TV", "SNS", "None");

// One kind of advertising campaign.
class MarketingData final : public BVEntity {
public:
    void Init(const JSONObject& data) override;

    MarketingType Type = MarketingType::None;
    // In hours.
    float MarketingTime = 0;
    // The price, in minutes of the street's income.
    int CostMultiple = 0;
    int VisitMultiple = 0;
    std::string IconSpriteNameOn;
    std::string IconSpriteNameOff;
};

// The campaigns that gold can buy.
class MarketingTable final : public RowTable<MarketingTable, MarketingData> {
public:
    static constexpr std::string_view tableName = "Marketings";

    static const MarketingData* GetDataWitType(MarketingType type);
};
