#pragma once

#include <string>
#include <vector>

// All that the driver asks of the game's own classes. Asking creates none of them.
namespace GameFacts {

// The type names of the open popups, oldest first.
std::vector<std::string> Popups();
bool IsBusy();
int LiveGuests();

}  // namespace GameFacts
