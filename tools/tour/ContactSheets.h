#pragma once

#include <filesystem>

class Driver;

// Draws all buildings, all landscapes and all guests side by side, a picture each. The window must be square.
void DrawContactSheets(Driver& driver, const std::filesystem::path& folder);
