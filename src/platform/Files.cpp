#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, FileAccess access) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);

    // The name is ours alone, so whatever stands there is left over from an earlier try.
    const fs::path draft = file.string() + ".new";
    fs::remove_all(draft, error);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return false;

    const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    if (close(descriptor) == 0 && written) {
        fs::rename(draft, file, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

std::optional<std::string> ReadRegularFile(const fs::path& file, size_t most) {
    // Opening a pipe without a writer would wait for one; a regular file ignores the flag.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> bytes;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.emplace();
        char buffer[1 << 16];
        while (bytes && bytes->size() <= most) {
            const size_t wanted = std::min(sizeof buffer, most + 1 - bytes->size());
            const ssize_t got = read(descriptor, buffer, wanted);
            if (got == 0) break;
            if (got > 0) {
                bytes->append(buffer, static_cast<size_t>(got));
            } else if (errno != EINTR) {
                bytes.reset();
            }
        }
        if (bytes && bytes->size() > most) bytes.reset();
    }
    close(descriptor);
    return bytes;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "velloran-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    fs::remove_all(mPath, error);
}

FileLock::FileLock(const fs::path& file, Missing missing) {
    // Opening a pipe without a writer would wait for one.
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    mDescriptor = open(file.c_str(), O_RDWR | (missing == Missing::Make ? O_CREAT : 0) | kFlags, 0666);
    const int error = errno;
    // A lock needs no right to write, so a lock file that is read-only, or a folder, serves as well. Where there is
    // none, this fails only because the first try could not make it, and the first error says why.
    if (mDescriptor < 0 && (error == EACCES || error == EISDIR || error == EROFS || error == EPERM)) {
        mDescriptor = open(file.c_str(), O_RDONLY | kFlags);
    }
    if (mDescriptor < 0) {
        mError = error;
        return;
    }
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) == 0) {
        mState = State::Held;
    } else if (errno == EWOULDBLOCK) {
        mState = State::Taken;
    } else {
        mError = errno;
    }
}

FileLock::~FileLock() {
    if (mDescriptor >= 0) close(mDescriptor);
}
