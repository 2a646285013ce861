/*
 * Keeps one row of slots in three lists, each drawn from the one before: every slot, those in use
 * on this street, and those with a building. InitSlot fills the first, InitRefresh the second, and
 * each later change to a building rebuilds the third. Lookups by index use the full list, so
 * buildings can be placed before InitRefresh has run.
 */
#include "world/buildings/BuildingSlotController.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "world/buildings/Building.h"
#include "world/buildings/BuildingSlot.h"

REGISTER_COMPONENT(BuildingSlotController, SlotController);

void BuildingSlotController::Describe(Schema<BuildingSlotController>& schema) {
    schema.Field("mDirection", &BuildingSlotController::mDirection);
}

// The base class runs first because mSlots is read right after it. The position in this list must
// equal the slot's own SlotIndex, since buildings are found by position. A row without a direction
// lists its slots but does not initialise them.
void BuildingSlotController::InitSlot() {
    SlotController::InitSlot();
    buildingSlots.clear();
    for (Node* node : mSlots) buildingSlots.push_back(node->Get<BuildingSlot>());
    if (mDirection == BuildingSlotLocateDir::None) return;
    for (BuildingSlot* slot : buildingSlots) slot->Init(mDirection);
}

// A slot knows whether it is in use only after its own refresh, so all are refreshed before they
// are picked. A slot left out here is not reached by Refresh until this runs again.
void BuildingSlotController::InitRefresh() {
    m_buildingLists.clear();
    for (BuildingSlot* slot : buildingSlots) {
        slot->Refresh();
        if (slot->IsActive()) m_buildingLists.push_back(slot);
    }
    Refresh();
    LogInfo(Format("active buildingslot is {0}", m_buildingLists.size()));
}

void BuildingSlotController::Refresh() {
    for (BuildingSlot* slot : m_buildingLists) slot->Refresh();
    ListOperateSlots();
}

// Unfinished buildings stay in the list, since only empty slots are dropped. Before the first
// InitRefresh the source list is empty, and so is this one.
void BuildingSlotController::ListOperateSlots() {
    m_buildingOperateList = m_buildingLists;
    std::erase_if(m_buildingOperateList, std::mem_fn(&BuildingSlot::IsEmpty));
}

BuildingSlot* BuildingSlotController::GetSlot(int index) const {
    return index >= 0 && index < std::ssize(buildingSlots) ? buildingSlots[index] : nullptr;
}

// The slot must hold this very building. If another one has taken the place since, the answer is
// null, and RemoveBuildingSlot leaves the newcomer alone.
BuildingSlot* BuildingSlotController::GetSlot(const Building* building) const {
    BuildingSlot* slot = building ? GetSlot(building->SlotIndex) : nullptr;
    return slot && slot->mBuilding == building ? slot : nullptr;
}

bool BuildingSlotController::ValidSlot(int index) const {
    const BuildingSlot* slot = GetSlot(index);
    return slot && slot->IsEmpty();
}

// A `first` of -1 stands for no preferred slot and also replaces the type with None.
BuildingSlotController::Slots BuildingSlotController::GetSlotWithType(BuildingType type, int first) const {
    if (first == -1) type = BuildingType::None;
    Slots found;
    found.reserve(m_buildingLists.size());
    for (BuildingSlot* slot : m_buildingLists) {
        if (slot->IsOperating() && slot->mBuilding->Suits(type)) found.push_back(slot);
    }
    // False sorts before true, so the preferred slot leads, then higher levels, then lower
    // indexes. With levels 3, 5 and 1 in slots 0, 1 and 2 and `first` 2, the order is 2, 1, 0.
    std::ranges::sort(found, {}, [first](const BuildingSlot* slot) {
        const Building& building = *slot->mBuilding;
        return std::tuple(building.SlotIndex != first, -building.BuildingLevel(), building.SlotIndex);
    });
    return found;
}

void BuildingSlotController::SetBuilding(Building* building) {
    if (!building) return;
    if (BuildingSlot* slot = GetSlot(building->SlotIndex)) {
        slot->SetBuilding(building);
        ListOperateSlots();
    } else {
        LogError("SetBuilding slotindex is Error");
    }
}

void BuildingSlotController::RemoveBuildingSlot(const Building* building) {
    if (BuildingSlot* slot = GetSlot(building)) {
        slot->RemoveBuilding();
        ListOperateSlots();
    }
}
