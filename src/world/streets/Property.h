#pragma once

#include <string>

#include "foundation/tables/RowTable.h"

// A rival in the property ranking, or the player.
struct PropertyData : BVEntity {
    static constexpr int kPlayerRanking = 8;

    void Init(const JSONObject& data) override;

    // 0 for the player.
    int PropertyPoint = 0;
    int BaseRanking = 0;
    std::string IconName;
};

class PropertyTable final : public RowTable<PropertyTable, PropertyData> {
public:
    static constexpr std::string_view tableName = "Property";
};

// One entry of the property ranking.
struct Property {
    explicit Property(const PropertyData& data) : Property(data, data.PropertyPoint) {}
    Property(const PropertyData& data, int points) : mdata(&data), PropertyPoint(points) {}

    // Whether this is the player's own entry.
    bool IsDavid() const { return mdata->BaseRanking == PropertyData::kPlayerRanking; }
    const std::string& Name() const { return mdata->name(); }
    const std::string& Des() const { return mdata->descript(); }

    const PropertyData* mdata;
    int PropertyPoint;
};
