#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/RowTable.h"
#include "world/buildings/BuildingTypes.h"

enum class SunOrMoon { Sun, Moon, None };
ENUM_NAMES(SunOrMoon, "Sun", "Moon", "None");

// The rules, the price and the look of one street.
struct StreetData : BVEntity {
    void Init(const JSONObject& data) override;

    int64_t GoldPrice() const { return RequireValue.empty() ? 0 : RequireValue[0]; }
    int64_t DiaPrice() const { return RequireValue.size() < 2 ? 0 : RequireValue[1]; }

    // The building types that earn more here.
    std::vector<BuildingType> StreetTypes;
    float ProfitValue = 0;
    std::vector<int64_t> RequireValue;
    // The complete buildings needed here before the next street can be bought.
    int NextBuildingCondition = 0;
    int DiaSlotCost = 0;
    int DiaSlotCount_T = 0;
    int DiaSlotCount_B = 0;
    int BuildingSlotMax = 0;
    int BuildingSlotOpen = 0;
    int MaxGuestCount = 0;
    int GuestDefaultBadLimit = 0;
    int GuestDefaultGoodLimit = 0;
    std::vector<int> DefaultBuilding_ID_B;
    std::vector<int> DefaultBuilding_ID_T;
    std::string BackImageName;
    std::string SkyImageName;
    SunOrMoon SunType = SunOrMoon::None;
    std::string StreetBGM;
    std::string IconName;
    std::string GrassColorHex;
    std::string RoadColorHex;
};

class StreetTable final : public RowTable<StreetTable, StreetData> {
public:
    static constexpr std::string_view tableName = "Streets";
};
