/*
 * Creates one cell for each building row under the grid of its type, and shows one grid at a time.
 * The derived popup calls CreateCells and decides in Fill what a cell gets. Tab buttons report
 * through a shared event, which the popup listens to only while enabled.
 */
#include "screens/street/buildings/BuildingListPopup.h"

#include "engine/base/Logging.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "screens/street/buildings/BuildingCell.h"
#include "screens/street/buildings/BuildingLooks.h"
#include "world/buildings/BuildingTable.h"

REGISTER_COMPONENT(BuildingListPopup, PopupUI);
REGISTER_COMPONENT(BuildingTabBtn, TabButton);

void BuildingListPopup::Describe(Schema<BuildingListPopup>& schema) {
    schema.Field("mGrids", &BuildingListPopup::mGrids);
    schema.Field("buildingCellPrefab", &BuildingListPopup::buildingCellPrefab);
    schema.Field("uIScrollView", &BuildingListPopup::uIScrollView);
}

void BuildingListPopup::OnEnable() {
    TabButton::OnClickTab().Add(this, &BuildingListPopup::OnClickTab);
}

void BuildingListPopup::OnDisable() {
    TabButton::OnClickTab().Remove(this);
}

void BuildingListPopup::OnClickTab(TabType group, int tab) {
    // The event is shared by all tab groups, so taps from other groups are passed over.
    if (group == TabType::Building) GridActive(tab);
}

void BuildingListPopup::CreateCells() {
    if (mGrids.empty()) return LogError("Grids is null");
    std::vector<BuildingCell*> cells;
    for (const BuildingData& row : BuildingTable::Datas()) {
        const auto tab = static_cast<size_t>(row.BuildType);
        // A type without a grid in the layout is left out, and the other rows still get their
        // cells.
        if (tab >= mGrids.size() || !mGrids[tab]) continue;
        auto* cell = Instantiate<BuildingCell>(buildingCellPrefab, &mGrids[tab]->GetNode());
        if (!cell) return LogError("Prefab is null");
        Fill(*cell, row);
        cells.push_back(cell);
    }
    // Waits until all cells exist. Done inside the loop, each cell would be the last of its grid
    // at that moment and would hide its line.
    for (BuildingCell* cell : cells) cell->LineSetting();
    GridActive(0);
}

void BuildingListPopup::GridActive(int tab) {
    if (tab >= std::ssize(mGrids)) return;
    for (int index = 0; index < std::ssize(mGrids); ++index) SetActive(mGrids[index], index == tab);
    // Laid out after the grid is switched on, and the scroll is reset so that a new tab starts
    // from its beginning.
    Reposition(mGrids[tab]);
    if (uIScrollView) uIScrollView->ResetPosition();
}

void BuildingTabBtn::Describe(Schema<BuildingTabBtn>& schema) {
    schema.Field("mType", &BuildingTabBtn::mType);
}

void BuildingTabBtn::OnCreate() {
    // The tab's place among its siblings picks the type, so the tabs must stand in the order of
    // BuildingType.
    const auto type = static_cast<BuildingType>(ChildNum());
    // Set before the base's OnCreate, so that the key is already there when the base sets itself
    // up.
    LangKey = BuildingLooks::TypeKey(type);
    BuildingLooks::ShowTypeIcon(mType, type);
    TabButton::OnCreate();
}

void BuildingTabBtn::ActiveButton(bool active) {
    TabButton::ActiveButton(active);
    TextColorChange(active);
}
