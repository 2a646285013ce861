/*
 * Fills the row of one street from its table record, where list cells are split and converted
 * piece by piece.
 */
#include "world/streets/StreetTable.h"

#include "foundation/Util.h"

void StreetData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    for (const std::string& type : data.SplitStrings("StreetTypes")) {
        // Appends to the list, as the prices below do, so Init must run once on a fresh row; a
        // second run would double both.
        StreetTypes.push_back(Util::Parse<BuildingType>(type));
    }
    ProfitValue = data.GetFloat("ProfitValue");
    for (const std::string& price : data.SplitStrings("RequireValue")) {
        // A price that does not parse still takes its place as 0, because gold is read from index
        // 0 and diamonds from index 1. Dropping it would turn the diamond price into the gold
        // price.
        RequireValue.push_back(ParseInt64(price).value_or(0));
    }
    NextBuildingCondition = data.GetInt("NextBuildingCondition");
    DiaSlotCost = data.GetInt("DiaSlotCost");
    DiaSlotCount_T = data.GetInt("DiaSlotCount_T");
    DiaSlotCount_B = data.GetInt("DiaSlotCount_B");
    BuildingSlotMax = data.GetInt("BuildingSlotMax");
    BuildingSlotOpen = data.GetInt("BuildingSlotOpen");
    MaxGuestCount = data.GetInt("MaxGuestCount");
    GuestDefaultBadLimit = data.GetInt("GuestDefaultBadLimit");
    GuestDefaultGoodLimit = data.GetInt("GuestDefaultGoodLimit");
    DefaultBuilding_ID_B = data.SplitInts("DefaultBuilding_ID_B");
    DefaultBuilding_ID_T = data.SplitInts("DefaultBuilding_ID_T");
    BackImageName = data.GetString("BackImageName");
    SkyImageName = data.GetString("SkyImageName");
    SunType = Util::Parse<SunOrMoon>(data.GetString("SunOrMoon"));
    StreetBGM = data.GetString("StreetBGM");
    IconName = data.GetString("IconName");
    GrassColorHex = data.GetString("GrassColorHex");
    RoadColorHex = data.GetString("RoadColorHex");
}
