/*
 * Reads one upgrade level's figures from JSON and picks the total or the cost that belongs to a
 * given stat. BuildingStat adds the total to a building's basic value and multiplies the cost by
 * the building's factor.
 */
#include "world/buildings/EnchantTable.h"

#include "engine/base/Math.h"

void EnchantData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    BuildingPrice = data.GetFloat("BuildingPrice");
    BuildingSeat = data.GetFloat("BuildingSeat");
    BuildingWait = data.GetFloat("BuildingWait");
    BuildingPop = data.GetFloat("BuildingPop");
    TotalBuildingPrice = data.GetFloat("TotalBuildingPrice");
    TotalBuildingSeat = data.GetInt("TotalBuildingSeat");
    TotalBuildingWait = data.GetInt("TotalBuildingWait");
    TotalBuildingPop = data.GetFloat("TotalBuildingPop");
    EnchantPriceCost = data.GetLong("EnchantPriceCost");
    EnchantSeatCost = data.GetLong("EnchantSeatCost");
    EnchantWaitCost = data.GetLong("EnchantWaitCost");
    EnchantPopCost = data.GetLong("EnchantPopCost");
}

// The price total is stored with a fraction and floored here, so 12.7 counts as 12; seats and
// waiting places are whole already. `None` gives 0.
int EnchantData::Total(BuildStat stat) const {
    switch (stat) {
        case BuildStat::Seat: return TotalBuildingSeat;
        case BuildStat::Wait: return TotalBuildingWait;
        case BuildStat::Price: return FloorToInt(TotalBuildingPrice);
        default: return 0;
    }
}

// Costs are 64-bit and unscaled.
int64_t EnchantData::Cost(BuildStat stat) const {
    switch (stat) {
        case BuildStat::Seat: return EnchantSeatCost;
        case BuildStat::Wait: return EnchantWaitCost;
        case BuildStat::Price: return EnchantPriceCost;
        default: return 0;
    }
}
