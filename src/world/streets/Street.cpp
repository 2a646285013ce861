/*
 * Restores a street from its saved record, writes it back, and counts its building slots. Diamond
 * slots sit at the end of each row and open one by one as they are bought.
 */
#include "world/streets/Street.h"

using enum BuildingSlotLocateDir;

// The clamps read m_data, so it must be declared before both purchase counts.
Street::Street(const Json& record)
    : IsFirst(record["IsFirst"].AsInt(1) == 1),
      IsComplete(record["IsComplete"].AsInt() == 1),
      m_data(&StreetTable::RowOf(record)),
      PurchaseDiaSlot_Bottom(std::clamp(record["DiaSlot_B"].AsInt(0), 0, m_data->DiaSlotCount_B)),
      PurchaseDiaSlot_Top(std::clamp(record["DiaSlot_T"].AsInt(0), 0, m_data->DiaSlotCount_T)) {}

Json Street::getSaveData() const {
    return Json::Map{{"ID", Id()},
                     {"IsComplete", IsComplete ? 1 : 0},
                     {"IsFirst", IsFirst ? 1 : 0},
                     {"DiaSlot_T", PurchaseDiaSlot_Top},
                     {"DiaSlot_B", PurchaseDiaSlot_Bottom}};
}

int Street::SlotCount(BuildingSlotLocateDir direction) const {
    switch (direction) {
        case Bottom: return MaxSlot();
        case Top: return MaxSlot() - 1;
        default: return 0;
    }
}

int Street::FirstDiaLock(BuildingSlotLocateDir direction) const {
    // With 5 bottom slots, 2 of them for diamonds and 1 bought, this gives 4; with both bought it
    // equals SlotCount.
    if (direction == Bottom) return SlotCount(Bottom) - m_data->DiaSlotCount_B + PurchaseDiaSlot_Bottom;
    return SlotCount(Top) - m_data->DiaSlotCount_T + PurchaseDiaSlot_Top;
}

void Street::PurchaseDiaSlot(BuildingSlotLocateDir direction) {
    if (direction == Bottom) PurchaseDiaSlot_Bottom = std::min(PurchaseDiaSlot_Bottom + 1, m_data->DiaSlotCount_B);
    if (direction == Top) PurchaseDiaSlot_Top = std::min(PurchaseDiaSlot_Top + 1, m_data->DiaSlotCount_T);
}
