#pragma once

#include "world/streets/StreetTable.h"

// One street of the town, with what the player has done there.
class Street {
public:
    explicit Street(const StreetData& data) : m_data(&data) {}
    // Throws for a damaged record.
    explicit Street(const Json& record);
    Json getSaveData() const;

    const StreetData* Data() const { return m_data; }
    int Id() const { return m_data->id; }
    float Profit() const { return m_data->ProfitValue; }
    const std::vector<int64_t>& RequireValue() const { return m_data->RequireValue; }
    int OpenSlot() const { return m_data->BuildingSlotOpen; }
    int MaxSlot() const { return m_data->BuildingSlotMax; }
    // The top row is one slot shorter, and `None` has no slots.
    int SlotCount(BuildingSlotLocateDir direction) const;

    // Diamond slots stand at the end of their row; this is the index of the first one not yet bought.
    int FirstDiaLock(BuildingSlotLocateDir direction) const;
    void PurchaseDiaSlot(BuildingSlotLocateDir direction);
    void CompleteStreet() { IsComplete = true; }

    // Not visited since the start or the last rebirth.
    bool IsFirst = true;
    bool IsComplete = false;

private:
    const StreetData* m_data;
    int PurchaseDiaSlot_Bottom = 0;
    int PurchaseDiaSlot_Top = 0;
};
