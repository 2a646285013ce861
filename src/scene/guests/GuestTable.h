#pragma once

#include <string>
#include <vector>

#include "foundation/tables/RowTable.h"
#include "world/buildings/BuildingTypes.h"

// The look of a guest, and the type of building that it wants; `None` takes any.
struct GuestData : BVEntity {
    void Init(const JSONObject& data) override;

    BuildingType Type = BuildingType::None;
    std::string skinName;
    std::string Model;
};

// For each type, one row for each of the rates in `GuestIDRates`.
class GuestTable final : public RowTable<GuestTable, GuestData> {
public:
    static constexpr std::string_view tableName = "Guests";

    static std::vector<const GuestData*> GetGuestType(BuildingType type);
};
