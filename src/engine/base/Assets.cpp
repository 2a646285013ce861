/*
 * Looks files up by relative path under an ordered list of root folders held in one process-wide
 * variable. Lookup and listing see nothing until the roots are set.
 */
#include "engine/base/Assets.h"

#include <fmt/core.h>

#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> gRoots;

}  // namespace

AssetError::AssetError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

void Assets::SetRoots(std::vector<fs::path> roots) {
    gRoots = std::move(roots);
}

const std::vector<fs::path>& Assets::Roots() {
    return gRoots;
}

// The error code overload turns a missing or unreadable path into "not a file" instead of an
// exception, so the search goes on to the next root.
std::optional<fs::path> Assets::Find(std::string_view path) {
    for (const fs::path& root : gRoots) {
        std::error_code error;
        if (fs::is_regular_file(root / path, error)) return root / path;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
    const auto file = Find(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    // The set sorts the paths and merges a file present under several roots into one entry.
    std::set<std::string> paths;
    for (const fs::path& root : gRoots) {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            // Relative to the root and not to the folder, so a listed path can be passed to
            // `Find`.
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}
