#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

namespace fs = std::filesystem;

// A fault that the author of the named file has to correct.
class FileError : public std::runtime_error {
public:
    FileError(const fs::path& file, const std::string& problem) : runtime_error(file.string() + ": " + problem) {}
};

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view content);

// Every file at any depth, sorted, hidden ones left out. A missing folder holds none.
std::vector<fs::path> ListFiles(const fs::path& folder);

// A folder with a unique name that is deleted, with all it holds, at the end of its scope.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& parent = fs::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    fs::path operator/(const fs::path& name) const { return mPath / name; }

private:
    fs::path mPath;
};

}  // namespace packer
