/*
 * Brings the town into a wanted state, either by writing to the save and restarting on it or by
 * changing the landscapes of the running game.
 */
#include "tests/support/WorldFixture.h"

#include "foundation/Stored.h"

void WorldFixture::LoadStreet(int id, std::initializer_list<Shop> shops) {
    Streets().GetStreet(id)->IsFirst = false;
    Streets().SaveStreetData();
    // The unique key follows from the slot, 103 for slot 3, so shops of one call need different
    // slots to have different keys.
    Stored::SetJson(Config::SAVE_STREET_BUILDING_KEY, Stored::ToList(shops, [](const Shop& shop) {
                        return Json::Map{{"ID", shop.id},
                                         {"SlotIndex", shop.slot},
                                         {"UniqueKey", 100 + shop.slot},
                                         {"GoldLevel", shop.price},
                                         {"SeatLevel", shop.seat},
                                         {"WatingLevel", shop.wait},
                                         {"mGradeLevel", shop.grade},
                                         {"IsOperateBuilding", true},
                                         {"Direction", NameOf(shop.row)}};
                    }));
    RestartWith(Config::SAVE_SELECT_STREET_KEY, id);
}

void WorldFixture::RestartWith(std::string_view key, PrefValue value) {
    Prefs::Set(key, std::move(value));
    Restart();
}

// A landscape already owned is just moved. The slot must be set before EquipAndRealease, which
// works from it.
LandScape& WorldFixture::Place(int id, int slot) {
    if (!Lands().IsContainLandScape(id)) Lands().AddLandScape(*LandScapeTable::GetData(id));
    LandScape& land = *Lands().GetLandScape(id);
    land.SetSlotIndex(slot);
    Lands().EquipAndRealease();
    return land;
}
