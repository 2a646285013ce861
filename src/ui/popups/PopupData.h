#pragma once

#include <memory>

class Building;
struct BuildingData;

// What an opener hands to a popup.
struct PopupData {
    virtual ~PopupData() = default;
};

using PopupDataPtr = std::shared_ptr<PopupData>;

// Data of any other class counts as none.
template <class T>
std::shared_ptr<T> DataAs(const PopupDataPtr& data) {
    return std::dynamic_pointer_cast<T>(data);
}

// A placed building with its table row, or the row alone.
struct PopupData_ContainBuilding : PopupData {
    explicit PopupData_ContainBuilding(Building* building);
    explicit PopupData_ContainBuilding(const BuildingData* row) : mbuildingData(row) {}

    Building* mbuilding = nullptr;
    const BuildingData* mbuildingData = nullptr;
};
