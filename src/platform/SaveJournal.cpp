#include "platform/SaveJournal.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

// Our commits are a few pages each, and the journal is written back into the file every 200 pages.
constexpr size_t kMostJournalBytes = size_t{64} << 20;

uint32_t ReadWord(const unsigned char* bytes, bool bigEndian) {
    return bigEndian ? uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3]
                     : uint32_t(bytes[3]) << 24 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[1]) << 8 | bytes[0];
}

using Checksum = std::array<uint32_t, 2>;

// Adds the words of `bytes` to the journal's running checksum, in the byte order that its magic number names.
void AddToChecksum(Checksum& sum, const unsigned char* bytes, std::size_t size, bool bigEndian) {
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        sum[0] += ReadWord(bytes + at, bigEndian) + sum[1];
        sum[1] += ReadWord(bytes + at + 4, bigEndian) + sum[0];
    }
}

}  // namespace

// SQLite takes the journal up to its first header or frame that fails its check, and drops the rest as a write that
// was cut short. A header is only ever written whole, and a write cut short leaves nothing of the same journal after
// it. Where it stopped it leaves a frame of this use of the file, whose page was not written whole, or one of an
// earlier use. So a journal with bytes but no sound header, with a sound frame after a broken one, or whose first
// broken frame is neither, was damaged: the commits that it drops are play that would be lost unseen.
std::optional<std::string> JournalDamage(const fs::path& journal) {
    if (!exists(symlink_status(journal))) return std::nullopt;
    const auto damaged = [&](const char* part) {
        return fmt::format("{}: {} of the journal is damaged", journal.string(), part);
    };
    // A pipe would stall the start, and a device or a file far larger than any journal of ours would fill the memory.
    const std::optional<std::string> bytes = ReadRegularFile(journal, kMostJournalBytes);
    if (!bytes) return damaged("the file");
    if (bytes->empty()) return std::nullopt;
    const auto* header = reinterpret_cast<const unsigned char*>(bytes->data());
    if (bytes->size() < 32) return damaged("the header");
    const uint32_t magic = ReadWord(header, true);
    const bool bigEndian = magic & 1;
    const uint32_t pageSize = ReadWord(header + 8, true) == 1 ? 65536 : ReadWord(header + 8, true);
    Checksum sum{};
    AddToChecksum(sum, header, 24, bigEndian);
    if ((magic & ~1u) != 0x377f0682 || ReadWord(header + 4, true) != 3007000 || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0 || sum != Checksum{ReadWord(header + 24, true), ReadWord(header + 28, true)}) {
        return damaged("the header");
    }

    // Each frame's checksum goes on from the one stored in the frame before, so a frame after a damaged one can still
    // be checked.
    Checksum before = sum;
    bool broken = false;
    // Each time that SQLite begins the journal again from its start, it adds one to the first salt and to the count
    // in the header, so a frame of an earlier use has a first salt that is at most that count behind.
    const uint32_t salt = ReadWord(header + 16, true);
    const uint32_t restarts = ReadWord(header + 12, true);
    const std::size_t frameSize = 24 + pageSize;
    for (std::size_t at = 32; at + frameSize <= bytes->size(); at += frameSize) {
        const unsigned char* frame = header + at;
        Checksum frameSum = before;
        AddToChecksum(frameSum, frame, 8, bigEndian);
        AddToChecksum(frameSum, frame + 24, pageSize, bigEndian);
        before = {ReadWord(frame + 16, true), ReadWord(frame + 20, true)};
        const bool ofThisUse = std::equal(frame + 8, frame + 16, header + 16);
        const bool sound = ofThisUse && frameSum == before;
        if (sound && broken) return damaged("a frame");
        const uint32_t behind = salt - ReadWord(frame + 8, true);
        if (!sound && !broken && !ofThisUse && (behind == 0 || behind > restarts)) return damaged("a frame");
        broken = broken || !sound;
    }
    return std::nullopt;
}
