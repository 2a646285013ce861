/*
 * Takes the table row from the building, or null without one.
 */
#include "ui/popups/PopupData.h"

#include "world/buildings/Building.h"

PopupData_ContainBuilding::PopupData_ContainBuilding(Building* building)
    : mbuilding(building), mbuildingData(building ? building->Data() : nullptr) {}
