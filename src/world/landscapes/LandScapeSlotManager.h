#pragma once

#include <vector>

#include "foundation/SlotController.h"
#include "foundation/UI_Singleton.h"

class LandScapeSlot;

// The row of landscape slots, which live as long as it does.
class LandScapeSlotController final : public SlotController {
public:
    void InitSlot() override;
    void initRefresh();
    void Refresh();

    const std::vector<LandScapeSlot*>& GetSlots() const { return m_LandScapeSlots; }
    // Null when there is none.
    LandScapeSlot* GetSlot(int index) const;
    // Shows one slot more than there are buildings.
    void SetSlot(int buildingCount);

private:
    std::vector<LandScapeSlot*> m_LandScapeSlots;
};

// The game scene's way to its landscape slots. Without a row it does nothing.
class LandScapeSlotManager final : public UI_Singleton<LandScapeSlotManager> {
public:
    static void Describe(Schema<LandScapeSlotManager>& schema);

    void InitSlotController();
    void InitRefresh();
    void Refresh() override;
    LandScapeSlot* GetSlot(int index) const;
    void SetSlot(int buildingCount);

private:
    Ref<LandScapeSlotController> mSlotcontroller;
};
