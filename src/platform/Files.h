#pragma once

#include <filesystem>
#include <string_view>

enum class FileAccess { Shared, OwnerOnly };

// Makes the folder if need be. Whatever happens, the file holds either its old bytes or all of the new ones.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         FileAccess access = FileAccess::Shared);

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

    explicit FileLock(const std::filesystem::path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    State Result() const { return mState; }
    // Why the file could not be opened, when it could not.
    int OpenError() const { return mError; }

private:
    int mDescriptor;
    int mError = 0;
    State mState = State::Unavailable;
};
