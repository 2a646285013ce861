#pragma once

#include <filesystem>

// Where the game keeps its files. Until a choice is made they are in a temporary folder that goes with the process,
// so that a test never touches a player's save. Each folder is made when it is asked for.
namespace UserFolders {

// The desktop's own data, configuration and cache folders.
void UseStandard();
// Everything under one folder.
void UseRoot(const std::filesystem::path& root);

std::filesystem::path Data();
std::filesystem::path Config();
// For what can be fetched again.
std::filesystem::path Cache();

}  // namespace UserFolders
