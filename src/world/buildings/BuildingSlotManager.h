#pragma once

#include "foundation/UI_Singleton.h"
#include "world/buildings/BuildingSlotController.h"

class SlotGuest;

// The two rows of building slots of the game scene.
class BuildingSlotManager final : public UI_Singleton<BuildingSlotManager> {
public:
    using Slots = BuildingSlotController::Slots;

    static void Describe(Schema<BuildingSlotManager>& schema);

    // Loading calls `initSlot`, then `SetSlot` for each building, then `initRefresh`.
    void initSlot();
    void SetSlot(Building* building);
    void RemoveSlot(const Building* building);
    void initRefresh();
    void Refresh() override { RefreshController(BuildingSlotLocateDir::None); }
    // `None` refreshes both rows.
    void RefreshController(BuildingSlotLocateDir direction);

    // Null for `None`, and outside the game scene.
    BuildingSlotController* Row(BuildingSlotLocateDir direction) const;
    BuildingSlot* GetSlot(BuildingSlotLocateDir direction, int index) const;
    BuildingSlot* GetSlot(const Building* building) const;
    bool ValidSlot(int index, BuildingSlotLocateDir direction) const;

    // The slots that hold a building, finished or not.
    const Slots& CompleteSlots(BuildingSlotLocateDir direction) const;
    const Slots& BottomCompleteSlots() const { return CompleteSlots(BuildingSlotLocateDir::Bottom); }
    const Slots& TopCompleteSlots() const { return CompleteSlots(BuildingSlotLocateDir::Top); }
    int BottomCompleteCount() const { return static_cast<int>(BottomCompleteSlots().size()); }
    int TopCompleteCount() const { return static_cast<int>(TopCompleteSlots().size()); }

    // The slots that a guest's row has on this street; null without such a row.
    const Slots* GetSlots(const SlotGuest& guest) const;
    // The slots that a guest tries, in order.
    Slots GetSlotWithGuest(const SlotGuest& guest) const;

private:
    void ForRows(BuildingSlotLocateDir direction, void (BuildingSlotController::*step)());
    BuildingSlotController* RowOf(const Building& building) const;

    Ref<BuildingSlotController> mBottomBuildingSlot;
    Ref<BuildingSlotController> mTopBuildingSlot;
};
