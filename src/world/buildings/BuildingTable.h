#pragma once

#include <string>
#include <vector>

#include "foundation/tables/RowTable.h"
#include "world/buildings/BuildingTypes.h"

// A kind of building.
struct BuildingData : BVEntity {
    void Init(const JSONObject& data) override;

    std::string IconName(int grade) const;
    std::string ImageName(int grade) const;
    // The grade's word, then the name: "Cozy Bakery".
    std::string FullName(int grade) const;

    Time12Hour NoonType = Time12Hour::AM;
    int BasicPrice = 0;
    int BasicSeat = 0;
    int BasicWating = 0;
    // The first street on which it can be built.
    int OpenStreetIndex = 0;
    int GuestUseTime = 0;
    float Multiple_UpgradePrice = 0;
    BuildingType BuildType = BuildingType::None;
    WealthType BuildRequireType = WealthType::Gold;
    int BuildRequireValue = 0;
    int BuildTime = 0;
    int MaxBuildingLevel = 0;
    std::string TypeIconName;
    std::string Icon_BuildingFormat;
    std::string RemodelingLangCode;
    std::string BuildingImgFormat;
    // The first entry leads from grade 1 to grade 2.
    std::vector<int> RemodelingCosts_Gold;
    std::vector<int> RemodelingCosts_Dia;
};

class BuildingTable final : public RowTable<BuildingTable, BuildingData> {
public:
    static constexpr std::string_view tableName = "Buildings";
};
