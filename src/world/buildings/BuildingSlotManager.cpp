/*
 * Passes each request on to the bottom or top row of slots, chosen by a direction or by the one
 * stored in a building or guest. It holds no slot data of its own: the lists it returns belong to
 * the rows. A row that is not there is skipped or answered with an empty result, so callers need
 * not check for it first.
 */
#include "world/buildings/BuildingSlotManager.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "world/buildings/Building.h"
#include "world/buildings/SlotGuest.h"

using enum BuildingSlotLocateDir;

REGISTER_COMPONENT(BuildingSlotManager, Component);

void BuildingSlotManager::Describe(Schema<BuildingSlotManager>& schema) {
    schema.Field("mBottomBuildingSlot", &BuildingSlotManager::mBottomBuildingSlot);
    schema.Field("mTopBuildingSlot", &BuildingSlotManager::mTopBuildingSlot);
}

// The other methods reach the rows through here, so their null checks cover both a direction of
// None and a row that is not set.
BuildingSlotController* BuildingSlotManager::Row(BuildingSlotLocateDir direction) const {
    switch (direction) {
        case Bottom: return mBottomBuildingSlot;
        case Top: return mTopBuildingSlot;
        default: return nullptr;
    }
}

// A building without a direction is logged and gets null, so SetSlot and RemoveSlot then do
// nothing. The building itself must not be null.
BuildingSlotController* BuildingSlotManager::RowOf(const Building& building) const {
    if (building.SlotDirection == None) LogError("Direction is none");
    return Row(building.SlotDirection);
}

// Runs one step on the matching rows, bottom before top. None matches both, while Top skips the
// bottom row.
void BuildingSlotManager::ForRows(BuildingSlotLocateDir direction, void (BuildingSlotController::*step)()) {
    for (const BuildingSlotLocateDir row : {Bottom, Top}) {
        if (Row(row) && (direction == None || direction == row)) (Row(row)->*step)();
    }
}

void BuildingSlotManager::initSlot() {
    ForRows(None, &BuildingSlotController::InitSlot);
}

void BuildingSlotManager::initRefresh() {
    ForRows(None, &BuildingSlotController::InitRefresh);
}

void BuildingSlotManager::RefreshController(BuildingSlotLocateDir direction) {
    ForRows(direction, &BuildingSlotController::Refresh);
}

void BuildingSlotManager::SetSlot(Building* building) {
    if (auto* row = RowOf(*building)) row->SetBuilding(building);
}

void BuildingSlotManager::RemoveSlot(const Building* building) {
    if (auto* row = RowOf(*building)) row->RemoveBuildingSlot(building);
}

BuildingSlot* BuildingSlotManager::GetSlot(BuildingSlotLocateDir direction, int index) const {
    const auto* row = Row(direction == Bottom ? Bottom : Top);
    return row ? row->GetSlot(index) : nullptr;
}

// Unlike RowOf this accepts null and does not log a missing direction. The result is also null
// when the slot now holds another building.
BuildingSlot* BuildingSlotManager::GetSlot(const Building* building) const {
    const auto* row = building ? Row(building->SlotDirection) : nullptr;
    return row ? row->GetSlot(building) : nullptr;
}

bool BuildingSlotManager::ValidSlot(int index, BuildingSlotLocateDir direction) const {
    const auto* row = Row(direction == Top ? Top : Bottom);
    return row && row->ValidSlot(index);
}

// The shared empty list lets a reference be returned even without a row. Otherwise the reference
// is to the row's live list, which is rebuilt when a building is set or removed, so a loop that
// does either should walk a copy.
const BuildingSlotManager::Slots& BuildingSlotManager::CompleteSlots(BuildingSlotLocateDir direction) const {
    static const Slots noSlots;
    const auto* row = Row(direction);
    return row ? row->GetOperateSlots() : noSlots;
}

// Includes the locked and empty slots in use on the street. Null means no row, which differs from
// a row with an empty list.
const BuildingSlotManager::Slots* BuildingSlotManager::GetSlots(const SlotGuest& guest) const {
    const auto* row = Row(guest.SlotDirection);
    return row ? &row->GetSlots() : nullptr;
}

// The guest's ControllerSlot is the slot to try first, and -1 there lifts the limit to its type.
// The list is a copy, so later changes to the row do not alter it, though its slots may have
// stopped operating by the time they are tried.
BuildingSlotManager::Slots BuildingSlotManager::GetSlotWithGuest(const SlotGuest& guest) const {
    const auto* row = Row(guest.SlotDirection);
    return row ? row->GetSlotWithType(guest.mType, guest.ControllerSlot) : Slots();
}
