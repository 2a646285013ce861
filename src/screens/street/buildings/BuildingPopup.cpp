/*
 * Fills the building list for one slot and keeps the marks for new buildings on its tabs.
 * SetPopupInfo stores the data before it calls CreateCells, since Fill reads the slot and
 * direction from it. Opening a tab clears its mark on the screen and reports that to VLUser.
 */
#include "screens/street/buildings/BuildingPopup.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/util/Widgets.h"
#include "player/VLUser.h"
#include "screens/street/buildings/BuildingCell.h"

REGISTER_COMPONENT(BuildingPopup, BuildingListPopup);

void BuildingPopup::Describe(Schema<BuildingPopup>& schema) {
    schema.Field("mCharacter", &BuildingPopup::mCharacter);
    schema.Field("mNewIcons", &BuildingPopup::mNewIcons);
}

void BuildingPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    m_data = DataAs<BuildingPopupData>(data);
    VLUser& user = VLUser::Instance();
    user.InitBuildingNewCheck();
    // The tab number doubles as the BuildingType value, so the icons must stand in the enum's
    // order.
    for (size_t tab = 0; tab < mNewIcons.size(); ++tab) {
        SetActive(mNewIcons[tab], user.GetBuildingType(static_cast<BuildingType>(tab)));
    }
    Util::SetSkeletonDepth(mCharacter, LowDepth - 1);
    if (m_data && m_data->slotIndex >= 0) CreateCells();
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void BuildingPopup::Fill(BuildingCell& cell, const BuildingData& row) {
    cell.Show(&row, m_data->slotIndex, m_data->mdir, [this] { HideAction_Cancel(); });
}

void BuildingPopup::GridActive(int tab) {
    // A tab without an icon, or with its mark already off, has nothing to report.
    if (tab < std::ssize(mNewIcons) && IsActive(mNewIcons[tab])) {
        SetActive(mNewIcons[tab], false);
        VLUser::Instance().SetBuildingNewCheck(tab);
    }
    BuildingListPopup::GridActive(tab);
}
