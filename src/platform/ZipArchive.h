#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

// A zip file held in memory.
class ZipArchive {
public:
    // Null when the bytes are no archive.
    static std::unique_ptr<ZipArchive> Open(std::string bytes);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive();

    // As the archive gives them, so not fit to be used as paths.
    std::vector<std::string> Names() const;
    // None for a file that is missing or damaged.
    std::optional<std::string> Read(const std::string& name) const;

private:
    explicit ZipArchive(std::string bytes);

    std::string mBytes;
    zip* mArchive = nullptr;
};
