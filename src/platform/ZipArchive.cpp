/*
 * Reads a zip archive through libzip straight from the bytes it holds. Open hands out an object
 * only if libzip accepted the bytes, so Names and Read can rely on mArchive.
 */
#include "platform/ZipArchive.h"

#include <zip.h>

#include <array>

#include "platform/Owned.h"

std::unique_ptr<ZipArchive> ZipArchive::Open(std::string bytes) {
    std::unique_ptr<ZipArchive> archive(new ZipArchive(std::move(bytes)));
    return archive->mArchive ? std::move(archive) : nullptr;
}

ZipArchive::ZipArchive(std::string bytes) : mBytes(std::move(bytes)) {
    // The 0 leaves the bytes in our ownership. libzip reads from mBytes itself, which must stay
    // unchanged until the archive is discarded.
    zip_source_t* source = zip_source_buffer_create(mBytes.data(), mBytes.size(), 0, nullptr);
    if (!source) return;
    mArchive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    // A successful open takes over the source; after a failed one it is still ours to free.
    if (!mArchive) zip_source_free(source);
}

ZipArchive::~ZipArchive() {
    if (mArchive) zip_discard(mArchive);
}

std::vector<std::string> ZipArchive::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(mArchive, 0); ++i) {
        if (const char* name = zip_get_name(mArchive, i, 0)) names.emplace_back(name);
    }
    return names;
}

std::optional<std::string> ZipArchive::Read(const std::string& name) const {
    const Owned<zip_file_t, zip_fclose> file(zip_fopen(mArchive, name.c_str(), 0));
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> piece;
    while (const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size())) {
        // A negative count is an error, and the part already read is dropped.
        if (count < 0) return std::nullopt;
        bytes.append(piece.data(), count);
    }
    return bytes;
}
