#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A shipped file that cannot be used. The message names the file and the place.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    AssetError(std::string_view file, int line, std::string_view message);
};

// The files built into the game, found by a relative path such as "tables/Config.tsv".
namespace Assets {

// An earlier root hides a file of the same path in a later one.
void SetRoots(std::vector<std::filesystem::path> roots);
const std::vector<std::filesystem::path>& Roots();

std::optional<std::filesystem::path> Find(std::string_view path);
std::optional<std::string> ReadText(std::string_view path);
// The relative paths of all files below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Assets

std::optional<std::string> ReadFile(const std::filesystem::path& file);
