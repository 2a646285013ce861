/*
 * Declares the popup that lists buildings for a slot, and the data its opener hands over to say
 * which slot that is.
 */
#pragma once

#include "screens/street/buildings/BuildingListPopup.h"
#include "world/buildings/BuildingTypes.h"

class Skeleton;

struct BuildingPopupData : PopupData {
    BuildingPopupData(int slot, BuildingSlotLocateDir direction) : slotIndex(slot), mdir(direction) {}

    // With a negative index SetPopupInfo creates no cells.
    int slotIndex;
    BuildingSlotLocateDir mdir;
};

// The buildings on offer for one empty slot.
class BuildingPopup final : public BuildingListPopup {
public:
    static void Describe(Schema<BuildingPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    void Fill(BuildingCell& cell, const BuildingData& row) override;
    void GridActive(int tab) override;

    Ref<Skeleton> mCharacter;
    // One for each tab.
    std::vector<Ref<Node>> mNewIcons;
    // Kept after SetPopupInfo because Fill reads it for each row.
    std::shared_ptr<BuildingPopupData> m_data;
};
