/*
 * Draws one building slot as locked, empty, under construction or complete, and passes on taps on
 * complete buildings. Refresh and the tap handler each look the building up afresh from the cell's
 * direction and sibling index, so no building pointer is held between calls. The owner sets onOpen
 * to receive the tapped building.
 */
#include "screens/progress/information/StreetinfoTypeCell.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"
#include "foundation/util/Widgets.h"
#include "player/VLUser.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlot.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(StreetinfoTypeCell, Component);

namespace {

constexpr float kUnfinishedAlpha = 0.4f;

}  // namespace

void StreetinfoTypeCell::Describe(Schema<StreetinfoTypeCell>& schema) {
    schema.Field("mDirection", &StreetinfoTypeCell::mDirection);
    schema.Field("ShowBestWorst", &StreetinfoTypeCell::ShowBestWorst);
    schema.Field("mLock", &StreetinfoTypeCell::mLock);
    schema.Field("mEmpty", &StreetinfoTypeCell::mEmpty);
    schema.Field("mConstruction", &StreetinfoTypeCell::mConstruction);
    schema.Field("TypeImg", &StreetinfoTypeCell::TypeImg);
    schema.Field("BestWorstImg", &StreetinfoTypeCell::BestWorstImg);
    schema.Handler("Click_buildInfo", &StreetinfoTypeCell::Click_buildInfo);
}

const Building* StreetinfoTypeCell::SlotBuilding() const {
    const BuildingSlot* slot = BuildingSlotManager::Instance()->GetSlot(mDirection, ChildNum());
    return slot ? slot->mBuilding : nullptr;
}

void StreetinfoTypeCell::Refresh() {
    const Building* building = SlotBuilding();
    const bool complete = building && building->CheckOperateBuilding();
    // A slot that holds a building never counts as locked, whatever the user's slot count says.
    const bool locked = !building && ChildNum() >= VLUser::Instance().GetBuildingSlotCount(mDirection);
    // With a user count of 3 and 5 slots on the selected street, empty cells at indices 3 and 4
    // show the lock, and one at index 5 is hidden.
    GetNode().SetActive(!locked || ChildNum() < StreetManager::Instance().SelectStreet()->SlotCount(mDirection));
    SetActive(mLock, locked);
    SetActive(mEmpty, !building && !locked);
    SetActive(mConstruction, building && !complete);

    SetActive(TypeImg, building != nullptr);
    if (building && TypeImg) {
        Util::SetUISpriteFileName(TypeImg, building->Data()->TypeIconName, true);
        TypeImg->SetAlpha(complete ? 1 : kUnfinishedAlpha);
    }

    const std::string_view mark = complete && ShowBestWorst ? MarkOf(building) : "";
    SetActive(BestWorstImg, !mark.empty());
    if (!mark.empty()) Util::SetUISpriteFileName(BestWorstImg, mark, true);
}

std::string_view StreetinfoTypeCell::MarkOf(const Building* building) const {
    BuildingManager& buildings = BuildingManager::Instance();
    // The best is tested first, so a building that is both best and worst gets the best mark.
    if (building == buildings.GetBestPricepermin()) return "icon_street_best";
    return building == buildings.GetWorstPricepermin() ? "icon_street_worst" : "";
}

void StreetinfoTypeCell::Click_buildInfo() {
    const Building* building = SlotBuilding();
    if (building && building->CheckOperateBuilding() && onOpen) onOpen(building);
}
