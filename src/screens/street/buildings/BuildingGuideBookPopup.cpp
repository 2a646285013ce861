/*
 * Builds the cells before the base popup is set up. Each is filled from its row alone, so it keeps
 * its default slot and has no close action.
 */
#include "screens/street/buildings/BuildingGuideBookPopup.h"

#include "engine/layout/Schema.h"
#include "player/VLUser.h"
#include "screens/street/buildings/BuildingCell.h"

REGISTER_COMPONENT(BuildingGuideBookPopup, BuildingListPopup);

void BuildingGuideBookPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    VLUser::Instance().InitBuildingNewCheck();
    CreateCells();
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void BuildingGuideBookPopup::Fill(BuildingCell& cell, const BuildingData& row) {
    cell.ShowBook(&row);
}
