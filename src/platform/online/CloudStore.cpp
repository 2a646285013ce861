/*
 * Keeps values as one file per key and notices when another program changes them. Reads and writes
 * go straight to the files, while a shared state holds the last known write time of each key.
 * Initialize takes those times as a baseline in the next frame, and from then on Watch compares
 * them with the folder at intervals. SetString records the time of its own write, which keeps that
 * write from being reported as someone else's.
 */
#include "platform/online/CloudStore.h"

#include <map>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/UserFolders.h"
#include "platform/online/HttpRequest.h"
#include "platform/online/Later.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".value";
constexpr double kWatchSeconds = 10;
// The most that one value may hold. Any program that syncs the folder can put a file here, and the game reads a value
// during play.
constexpr size_t kMostValueBytes = 1 << 20;

using Stamps = std::map<std::string, fs::file_time_type, std::less<>>;

// ReadStamps turns the file's stem back into the key with Http::Unescape, so the escaping here and
// the unescaping there have to stay each other's inverse.
fs::path FileOf(std::string_view key) {
    return CloudStore::Folder() / EscapeForUrl(key).append(kExtension);
}

Stamps ReadStamps() {
    Stamps stamps;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives the end iterator at once, so the
    // result is an empty map and not an exception.
    for (fs::directory_iterator file(CloudStore::Folder(), error); file != fs::end(file); file.increment(error)) {
        if (file->path().extension() != kExtension) continue;
        stamps[Http::Unescape(file->path().stem().string())] = file->last_write_time(error);
    }
    return stamps;
}

struct State {
    bool isInitialized = false;
    // When each key was last written, as far as this process knows.
    Stamps stamps;
    double nextWatch = 0;

    Event<bool> initialized;
    Event<bool> synchronized;
    Event<std::string_view, const CloudStore::Keys&> changedExternally;

    State() {
        Engine::FrameStarted().Add([this] { Watch(); });
    }

    void Watch() {
        if (!isInitialized || Time::RealNow() < nextWatch) return;
        nextWatch = Time::RealNow() + kWatchSeconds;
        CloudStore::Keys changed;
        for (const auto& [key, stamp] : ReadStamps()) {
            // The exchange compares and remembers in one step, so a change is reported once. A key
            // not seen before starts with a default stamp, which differs from that of a real file,
            // and so counts as changed. Only files that are present are looked at: a deleted one
            // raises no event.
            if (std::exchange(stamps[key], stamp) != stamp) changed.push_back(key);
        }
        if (!changed.empty()) changedExternally("ServerChange", changed);
    }
};

State& TheState() {
    return Immortal<State>();
}

}  // namespace

fs::path CloudStore::Folder() {
    const std::string folder = Settings::GetString("cloud_dir");
    return folder.empty() ? UserFolders::Data() / "cloud" : fs::path(folder);
}

void CloudStore::Initialize() {
    // Until the folder has been looked at again.
    TheState().isInitialized = false;
    RunNextFrame([] {
        State& state = TheState();
        std::error_code error;
        fs::create_directories(Folder(), error);
        // The folder's presence decides, not the result of creating it, which is also false when
        // the folder was already there.
        state.isInitialized = fs::is_directory(Folder(), error);
        // Files that exist by now are the baseline. Without it the first watch would report them
        // all as changed.
        state.stamps = ReadStamps();
        // The clocks of an earlier run in this process are not those of this one.
        state.nextWatch = 0;
        state.initialized(state.isInitialized);
    });
}

bool CloudStore::IsInitialized() {
    return TheState().isInitialized;
}

int64_t CloudStore::GetLong(std::string_view key) {
    return ReadLong(key).value_or(0);
}

std::optional<int64_t> CloudStore::ReadLong(std::string_view key) {
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link counts as an entry that is
    // there and not as one never written.
    if (!fs::exists(fs::symlink_status(FileOf(key), error))) return 0;
    return ParseInt64(GetString(key));
}

bool CloudStore::SetLong(std::string_view key, int64_t value) {
    return SetString(key, std::to_string(value));
}

std::string CloudStore::GetString(std::string_view key) {
    const fs::path file = FileOf(key);
    if (auto value = ReadRegularFile(file, kMostValueBytes)) return std::move(*value);
    std::error_code error;
    if (fs::exists(fs::symlink_status(file, error))) {
        LogWarning(
            Format("The cloud value {0} is no file of at most {1} bytes, and reads as empty", key, kMostValueBytes));
    }
    return "";
}

bool CloudStore::SetString(std::string_view key, std::string_view value) {
    const bool written = WriteFileAtomically(FileOf(key), value);
    std::error_code error;
    // Watch would otherwise find a new time on the file and announce this write as an external
    // change.
    if (written) TheState().stamps[std::string(key)] = fs::last_write_time(FileOf(key), error);
    // Listeners run in the next frame, after the caller has its result, and they hear of failed
    // writes too.
    RunNextFrame([written] { Synchronized()(written); });
    return written;
}

Event<bool>& CloudStore::Initialized() {
    return TheState().initialized;
}

Event<bool>& CloudStore::Synchronized() {
    return TheState().synchronized;
}

Event<std::string_view, const CloudStore::Keys&>& CloudStore::ChangedExternally() {
    return TheState().changedExternally;
}
