/*
 * Reads, writes and lists files, and provides scratch folders that delete themselves.
 */
#include "Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace packer {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError(file, "cannot be read");
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void WriteFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    // Closing flushes the buffer, so the check below also catches a disk that is full.
    out.close();
    if (!out) throw FileError(file, "cannot be written");
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
    }
    // Directory order is unspecified. Sorting keeps atlas layouts, and so their keys, the same
    // between runs.
    std::ranges::sort(files);
    return files;
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
    fs::create_directories(parent);
    std::string name = parent / ".scratch-XXXXXX";
    // Writes the unique ending over the six X's, so it needs a writable string.
    if (!mkdtemp(name.data())) throw FileError(parent, "cannot be written");
    mPath = name;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

}  // namespace packer
