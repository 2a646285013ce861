#pragma once

#include "engine/base/Json.h"
#include "tests/support/SpendingTest.h"
#include "world/buildings/Building.h"
#include "world/landscapes/LandScape.h"

constexpr int kCoffeeShop = 1;

// A landscape as the save holds it.
struct OwnedLandscape {
    int id = 1;
    int level = 1;
    int pieces = 0;
    int slot = LandScape::kNoSlot;

    bool operator==(const OwnedLandscape&) const = default;
};

// A play test of the screens of buildings and landscapes: their common steps, and what the save holds of both.
class StreetScreensTest : public SpendingTest {
protected:
    static const BuildingData& CoffeeShop();
    // The price of a stat's levels above `from`, up to `to`, for a coffee shop.
    static int64_t CostOfLevels(BuildStat stat, int from, int to);

    // The stored record of a slot in the bottom row; null for an empty one.
    static Json SavedBuilding(int slot);
    static std::vector<OwnedLandscape> SavedLandscapes();
    // How many results the stored landscapes stand for, while none has been levelled.
    static int SavedDraws();

    // Names a target of a slot in the bottom row.
    static std::string Slot(int index, const std::string& handler);
    // Leaves the finger down.
    void Hold(const std::string& name, double seconds);
    // Scrolls the open collection to that landscape, and opens it.
    void TapCell(int id);
    // Works the open gacha machine until its first result shows.
    void RunMachine();
    // Leads from the gacha machine back to the collection.
    void FinishDraw();
};
