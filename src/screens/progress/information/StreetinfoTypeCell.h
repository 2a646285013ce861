#pragma once

#include "foundation/BVBehaviour.h"
#include "world/buildings/BuildingTypes.h"

class Building;
class Sprite;

// One slot on the map of the street information. Its place among its siblings is the slot's index.
class StreetinfoTypeCell final : public BVBehaviour {
public:
    static void Describe(Schema<StreetinfoTypeCell>& schema);

    void Refresh();
    void Click_buildInfo();

    // Hears a tap on a complete building.
    std::function<void(const Building*)> onOpen;

private:
    const Building* SlotBuilding() const;
    // The sprite that marks the best or the worst building; empty for any other.
    std::string_view MarkOf(const Building* building) const;

    BuildingSlotLocateDir mDirection = BuildingSlotLocateDir::Bottom;
    bool ShowBestWorst = true;
    Ref<Node> mLock;
    Ref<Node> mEmpty;
    Ref<Node> mConstruction;
    Ref<Sprite> TypeImg;
    Ref<Sprite> BestWorstImg;
};
