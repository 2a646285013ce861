#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class FileAccess { Shared, OwnerOnly };

// Makes the folder if need be. Whatever happens, the file holds either its old bytes or all of the new ones.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         FileAccess access = FileAccess::Shared);

// The bytes of a regular file, or of one that a link leads to; none when there is none, when it is a pipe, a device or
// a folder, when it cannot be read, or when it holds more than `most` bytes. It never waits for a writer, and reads at
// most `most` + 1 bytes, for files that anyone may have put there.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, size_t most);

// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

// Keeps other processes from taking the same lock, until it is destroyed or its process ends in any way.
class FileLock {
public:
    enum class State { Held, Taken, Unavailable };
    // Whether a missing file is made for the lock, or left missing, which leaves the lock unavailable.
    enum class Missing { Make, Leave };

    explicit FileLock(const std::filesystem::path& file, Missing missing = Missing::Make);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    State Result() const { return mState; }
    // Why the file could not be opened, when it could not.
    int OpenError() const { return mError; }

private:
    int mDescriptor = -1;
    int mError = 0;
    State mState = State::Unavailable;
};
