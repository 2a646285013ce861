#pragma once

#include <cstdint>

#include "foundation/tables/RowTable.h"
#include "world/buildings/BuildingTypes.h"

// One upgrade level, its id, for the three stats of every building.
struct EnchantData : BVEntity {
    void Init(const JSONObject& data) override;
    void Update(const JSONObject& data) override { Init(data); }

    // What all levels up to this one add to a stat.
    int Total(BuildStat stat) const;
    // The gold that reaching this level costs, before the building's factor.
    int64_t Cost(BuildStat stat) const;

    float BuildingPrice = 0;
    float BuildingSeat = 0;
    float BuildingWait = 0;
    float BuildingPop = 0;
    float TotalBuildingPrice = 0;
    int TotalBuildingSeat = 0;
    int TotalBuildingWait = 0;
    float TotalBuildingPop = 0;
    int64_t EnchantPriceCost = 0;
    int64_t EnchantSeatCost = 0;
    int64_t EnchantWaitCost = 0;
    int64_t EnchantPopCost = 0;
};

class EnchantTable final : public RowTable<EnchantTable, EnchantData> {
public:
    static constexpr std::string_view tableName = "Enchants";
};
