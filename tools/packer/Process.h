#pragma once

#include <string>
#include <vector>

namespace packer {

using Command = std::vector<std::string>;

// Runs a program from the search path, without a shell, and returns what it printed. Throws when it fails.
std::string Run(Command command);

}  // namespace packer
