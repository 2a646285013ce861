#pragma once

#include "player/Wealth.h"
#include "tests/support/PlayerFixture.h"
#include "world/buildings/BuildingManager.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/streets/StreetManager.h"

// A new player on the first street, with short ways to the town and to saves of it.
class WorldFixture : public PlayerFixture {
protected:
    using enum BuildingSlotLocateDir;

    // A building as a save holds it.
    struct Shop {
        int id = 1;
        int slot = 0;
        BuildingSlotLocateDir row = Bottom;
        int grade = 1;
        int price = 0;
        int seat = 0;
        int wait = 0;
    };

    // Restarts on a street that was visited before and holds just these operating buildings.
    static void LoadStreet(int id, std::initializer_list<Shop> shops);
    static void RestartWith(std::string_view key, PrefValue value);
    // Owns the landscape, and puts it in that slot.
    static LandScape& Place(int id, int slot);

    static StreetManager& Streets() { return StreetManager::Instance(); }
    static BuildingManager& Buildings() { return BuildingManager::Instance(); }
    static LandScapeManager& Lands() { return LandScapeManager::Instance(); }
    static Wealth& Purse() { return Wealth::Instance(); }
};
