/*
 * Reads the rewarded-video placements and finds the one for a reward type by comparing its enum
 * name with the row's event name.
 */
#include "player/AdvertisementTable.h"

void AdvertisementData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    ADEventName = data.GetString("ADEventName");
    AdUnitIDAos = data.GetString("AdUnitIDAos");
    AdUnitIDIos = data.GetString("AdUnitIDIos");
}

const AdvertisementData* AdvertisementTable::GetData(ADViewRewardType type) {
    // A row's ADEventName must therefore match the ENUM_NAMES spelling exactly.
    return Find([type](const AdvertisementData& placement) { return placement.ADEventName == NameOf(type); });
}

std::string AdvertisementTable::GetDataUnitID(ADViewRewardType type) {
    const AdvertisementData* placement = GetData(type);
    return placement ? placement->UnitID() : "";
}
