#pragma once

#include <vector>

#include "foundation/SlotController.h"
#include "world/buildings/BuildingTypes.h"

class Building;
class BuildingSlot;

// One row of building slots. Its slots live as long as it does.
class BuildingSlotController final : public SlotController {
public:
    using Slots = std::vector<BuildingSlot*>;

    static void Describe(Schema<BuildingSlotController>& schema);

    void InitSlot() override;
    // The first refresh, which also finds the slots that this street has.
    void InitRefresh();
    void Refresh();

    BuildingSlotLocateDir Direction() const { return mDirection; }
    // Every slot; those of this street; and those with a building, finished or not. All in order of index.
    const Slots& AllSlots() const { return buildingSlots; }
    const Slots& GetSlots() const { return m_buildingLists; }
    const Slots& GetOperateSlots() const { return m_buildingOperateList; }

    // Null when there is none.
    BuildingSlot* GetSlot(int index) const;
    BuildingSlot* GetSlot(const Building* building) const;
    // Whether a building could stand there.
    bool ValidSlot(int index) const;
    // The operating slots of a type in the order that a guest tries them: slot `first`, then by falling level.
    Slots GetSlotWithType(BuildingType type, int first) const;

    void SetBuilding(Building* building);
    void RemoveBuildingSlot(const Building* building);

private:
    void ListOperateSlots();

    BuildingSlotLocateDir mDirection = BuildingSlotLocateDir::None;
    Slots buildingSlots;
    Slots m_buildingLists;
    Slots m_buildingOperateList;
};
