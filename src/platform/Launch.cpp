#include "platform/Launch.h"

#include "engine/base/Assets.h"
#include "platform/Settings.h"
#include "platform/UserFolders.h"

namespace fs = std::filesystem;

namespace {

// Beside the program where it was built, or else where it is installed.
fs::path ShippedAssets() {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = folder.parent_path() / "share/velloran";
    return !exists(folder / "assets") && exists(installed) ? installed : folder / "assets";
}

}  // namespace

void PrepareLaunch(const LaunchOptions& options) {
    std::vector<fs::path> roots = Assets::Roots();
    if (roots.empty()) roots.push_back(ShippedAssets());
    if (!options.assets.empty()) roots.insert(roots.begin(), options.assets);
    Assets::SetRoots(std::move(roots));

    options.dataDir.empty() ? UserFolders::UseStandard() : UserFolders::UseRoot(options.dataDir);

    // Only this launch's files, also after an earlier one in this process.
    Settings::UseDefaults();
    if (const fs::path own = UserFolders::Config() / "settings.json"; exists(own)) Settings::Override(own);
    if (!options.config.empty()) Settings::Override(options.config);
}
