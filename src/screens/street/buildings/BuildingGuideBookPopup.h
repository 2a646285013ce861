/*
 * Takes its tabs and cell creation from the list popup, and adds only how a cell is filled.
 */
#pragma once

#include "screens/street/buildings/BuildingListPopup.h"

// Every kind of building, to browse.
class BuildingGuideBookPopup final : public BuildingListPopup {
public:
    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;

private:
    void Fill(BuildingCell& cell, const BuildingData& row) override;
};
