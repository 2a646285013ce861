/*
 * Runs the bounded file reader on a table of cases, each of which makes something different under
 * the same name, and compares what comes back.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

namespace fs = std::filesystem;

// The files that a synchronised folder brings in may be anything; none may stall or exhaust the reader.
TEST(ReadRegularFile, ReadsOnlyARegularFileOfAtMostTheLimit) {
    // Eight bytes are still read whole; nine give nothing, not the first eight.
    constexpr size_t kMost = 8;
    TemporaryFolder folder;
    const fs::path target = folder.Path() / "target";
    const std::pair<std::function<void(const fs::path&)>, std::optional<std::string>> cases[] = {
        {[](const fs::path& file) { WriteFileAtomically(file, "12345678"); }, "12345678"},
        {[](const fs::path& file) { WriteFileAtomically(file, ""); }, ""},
        {[](const fs::path& file) { WriteFileAtomically(file, "123456789"); }, std::nullopt},
        {[](const fs::path&) {}, std::nullopt},
        {[](const fs::path& file) { fs::create_directory(file); }, std::nullopt},
        {[](const fs::path& file) { mkfifo(file.c_str(), 0600); }, std::nullopt},
        {[](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, std::nullopt},
        {[&](const fs::path& file) {
             // Opening a pipe to read normally waits for a writer, and none ever comes here, so a
             // link must not hide one from the reader.
             mkfifo(target.c_str(), 0600);
             fs::create_symlink(target, file);
         },
         std::nullopt},
        {[&](const fs::path& file) {
             // Links as such are not refused: what counts is the file at the end.
             WriteFileAtomically(target, "linked");
             fs::create_symlink(target, file);
         },
         "linked"},
    };
    int index = 0;
    for (const auto& [make, expected] : cases) {
        SCOPED_TRACE(index++);
        const fs::path file = folder.Path() / "value";
        // `remove_all` accepts a missing path, empties a folder, and removes a link without
        // touching its target, so each case starts clean.
        fs::remove_all(file);
        fs::remove_all(target);
        make(file);
        EXPECT_EQ(ReadRegularFile(file, kMost), expected);
    }
}
