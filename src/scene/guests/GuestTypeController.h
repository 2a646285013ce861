#pragma once

#include "engine/render/Drawable.h"
#include "foundation/BVBehaviour.h"
#include "world/buildings/BuildingTypes.h"

class GuestObject;
class Layout;

// The spawn point of one building slot. Its guests come from the nearer end of the street and try that slot first.
class GuestTypeController final : public BVBehaviour {
public:
    // The layer of the guests who come by bus.
    static constexpr SortingLayer SortingLayerName = SortingLayer::ForeGround;

    static void Describe(Schema<GuestTypeController>& schema);

    void InitController(BuildingSlotLocateDir row, const Layout* guestTemplate);
    void Refresh();

    bool IsOperate() const { return mIsOperate; }
    // That of the last building that worked here.
    BuildingType Type() const { return mType; }
    Node* GetPosition() const { return StartPosition; }
    // An estimate from `StreetGuestInterval`.
    float CalulateGuestperMin() const;
    float Guestpermin() const { return CalulateGuestperMin(); }
    // Every guest sets out at once, so none is ever held back here.
    int GetOverGuestCount() const { return 0; }

    // One guest who takes any building, and one who wants this point's type.
    void CreateAllTypeGuest() { CreateStreetGuest(BuildingType::None); }
    void GuestInisiate() { CreateStreetGuest(mType); }
    void CreateGuestObj(int /*count*/) { GuestInisiate(); }
    void CreateBusGuest(Vec2 stop, int sortingOrder);

private:
    void CreateStreetGuest(BuildingType type);
    GuestObject& PlaceGuest(Vec2 worldPoint);

    BuildingSlotLocateDir mDir = BuildingSlotLocateDir::None;
    BuildingType mType = BuildingType::None;
    bool mIsOperate = false;
    Ref<Node> StartPosition;
    const Layout* mTemplate = nullptr;
    int StreetGuestInterval = 0;
};
