#pragma once

#include <filesystem>

// What the command line can say about where things are. An empty path means the usual place.
struct LaunchOptions {
    std::filesystem::path dataDir;
    std::filesystem::path config;
    // Its files hide the game's own.
    std::filesystem::path assets;
};

// Finds the assets beside the program, chooses the user's folders and reads the settings. Throws when one of them
// cannot be used.
void PrepareLaunch(const LaunchOptions& options);
