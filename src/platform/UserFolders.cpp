/*
 * Chooses the three folders once and makes them on demand. UseStandard and UseRoot fill gPlaces,
 * and the three getters read it through ChosenPlaces, which falls back to a temporary root when
 * nothing was chosen.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

struct Places {
    fs::path data, config, cache;
};

std::optional<Places> gPlaces;

const Places& ChosenPlaces() {
    if (!gPlaces) {
        // Static, so the folder outlives this call, and made only if this branch is reached.
        static const TemporaryFolder scratch;
        UserFolders::UseRoot(scratch.Path());
    }
    return *gPlaces;
}

fs::path XdgFolder(const char* variable, const char* belowHome) {
    // A relative path in the variable is ignored. With HOME=/home/me and no XDG_DATA_HOME, the
    // data goes to /home/me/.local/share/velloran.
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) {
        return fs::path(folder) / "velloran";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("There is no home folder; name a folder with --data-dir.");
    return fs::path(home) / belowHome / "velloran";
}

// A folder that cannot be made is noticed by whoever writes into it.
fs::path Made(const fs::path& folder) {
    // With an error code, create_directories reports a failure without throwing.
    std::error_code error;
    fs::create_directories(folder, error);
    return folder;
}

}  // namespace

void UserFolders::UseStandard() {
    gPlaces = {XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CONFIG_HOME", ".config"),
               XdgFolder("XDG_CACHE_HOME", ".cache")};
}

void UserFolders::UseRoot(const fs::path& root) {
    // Made absolute now, so that a later change of the working directory does not move the files.
    const fs::path folder = fs::absolute(root);
    gPlaces = {folder, folder, folder / "cache"};
}

fs::path UserFolders::Data() {
    return Made(ChosenPlaces().data);
}

fs::path UserFolders::Config() {
    return Made(ChosenPlaces().config);
}

fs::path UserFolders::Cache() {
    return Made(ChosenPlaces().cache);
}
