#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Event.h"

class Driver;

// Opens every popup of the game in turn, for the gallery, the benchmark and the tests. It needs the game scene on
// the sample save "rich".
namespace Tour {

struct Stop {
    std::string name;
    Action open;
};

std::vector<Stop> PopupStops();
// Closes whatever a stop has opened.
void CloseAll();

// Runs a script of `set` lines.
void LoadSave(Driver& driver, const std::filesystem::path& script);
// Reloads the game scene on that street, as after buying it.
void MoveToStreet(Driver& driver, int street);

}  // namespace Tour
