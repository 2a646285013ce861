/*
 * Creates the guests for one building slot, which it finds by its row and its own child index.
 * InitController must come first, as Refresh looks the slot up with that row and PlaceGuest needs
 * the template. Refresh then sets the start position, the working state and the type that later
 * guests are made from. Street guests start near that position, bus guests at the stop they are
 * given.
 */
#include "scene/guests/GuestTypeController.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "player/VLUser.h"
#include "scene/guests/GuestManager.h"
#include "scene/guests/GuestObject.h"
#include "world/buildings/Building.h"
#include "world/buildings/BuildingSlot.h"
#include "world/buildings/BuildingSlotManager.h"

REGISTER_COMPONENT(GuestTypeController, Component);

void GuestTypeController::Describe(Schema<GuestTypeController>& schema) {
    schema.Field("StreetGuestInterval", &GuestTypeController::StreetGuestInterval);
}

void GuestTypeController::InitController(BuildingSlotLocateDir row, const Layout* guestTemplate) {
    mDir = row;
    mTemplate = guestTemplate;
}

void GuestTypeController::Refresh() {
    const BuildingSlot* slot = BuildingSlotManager::Instance()->GetSlot(mDir, ChildNum());
    const Building* building = slot ? slot->mBuilding : nullptr;
    if (slot) StartPosition = GuestManager::Instance()->GetCloserTransform(mDir, *slot->mBuildingEntrance);
    mIsOperate = building && building->CheckOperateBuilding();
    // A missing or idle building leaves the old type in place, so bus guests still have one to go
    // by.
    if (mIsOperate) mType = building->GetBuildingType();
}

float GuestTypeController::CalulateGuestperMin() const {
    // An interval of 30 gives 60 / 30 = 2 guests; the marketing buff halves it to 15, which gives
    // 4.
    return Ratio(60, static_cast<float>(StreetGuestInterval) * (VLUser::Instance().isMarketingBuff() ? 0.5f : 1));
}

void GuestTypeController::CreateStreetGuest(BuildingType type) {
    const Vec2 start = GuestManager::Instance()->GetPointNear(StartPosition);
    if (const GuestData* data = GuestManager::GetGuestData(type)) {
        PlaceGuest(start).InitGuestObj(*data, mDir, ChildNum(), false);
    }
}

void GuestTypeController::CreateBusGuest(Vec2 stop, int sortingOrder) {
    if (const GuestData* data = GuestManager::GetGuestData(mType)) {
        PlaceGuest(stop).InitBusGuest(*data, SortingLayerName, sortingOrder, mDir, ChildNum());
    }
}

GuestObject& GuestTypeController::PlaceGuest(Vec2 worldPoint) {
    GuestObject& guest = *Instantiate<GuestObject>(mTemplate, &GetNode());
    guest.GetNode().SetWorldPosition(worldPoint);
    return guest;
}
