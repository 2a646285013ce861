/*
 * Reads guest rows from JSON and picks those whose type is exactly the one asked for, so a search
 * for a real type leaves out the `None` rows.
 */
#include "scene/guests/GuestTable.h"

#include "foundation/JSONObject.h"
#include "foundation/Util.h"

void GuestData::Init(const JSONObject& data) {
    BVEntity::Init(data);
    Type = Util::Parse<BuildingType>(data.GetString("BuildingType"));
    skinName = data.GetString("skinName");
    Model = data.GetString("Model");
}

std::vector<const GuestData*> GuestTable::GetGuestType(BuildingType type) {
    return FindAll([type](const GuestData& row) { return row.Type == type; });
}
