#pragma once

#include "engine/scene/Component.h"
#include "world/buildings/BuildingTypes.h"

// The side of a guest that building slots deal with.
class SlotGuest : public Component {
public:
    // A seat is free: the guest goes in if it stands on the first waiting place.
    virtual void CheckCallGuest() = 0;
    // The line has moved: a guest that stands in it walks to its new place.
    virtual void MoveWaitLine() = 0;
    virtual void DestroyGuest() = 0;

    BuildingSlotLocateDir SlotDirection = BuildingSlotLocateDir::Bottom;
    BuildingType mType = BuildingType::None;
    // The slot that it tries first, or -1.
    int ControllerSlot = 0;
    // The seconds that it has spent inside.
    float mUsetime = 0;
};
