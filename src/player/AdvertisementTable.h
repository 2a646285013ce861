#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "foundation/tables/RowTable.h"

enum class ADViewRewardType { Ads_common, Ads_Test, None };
ENUM_NAMES(ADViewRewardType, "Ads_common", "Ads_Test", "None");

// The ad units that serve one kind of rewarded video.
class AdvertisementData final : public BVEntity {
public:
    void Init(const JSONObject& data) override;

    const std::string& UnitID() const { return AdUnitIDAos; }

    std::string ADEventName;
    std::string AdUnitIDAos;
    std::string AdUnitIDIos;
};

// The rewarded-video placements.
class AdvertisementTable final : public RowTable<AdvertisementTable, AdvertisementData> {
public:
    static constexpr std::string_view tableName = "Advertisements";

    using RowTable::GetData;
    static const AdvertisementData* GetData(ADViewRewardType type);
    // Empty for a kind without a row.
    static std::string GetDataUnitID(ADViewRewardType type);
};
