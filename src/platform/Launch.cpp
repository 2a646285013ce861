#include "platform/Launch.h"

#include "engine/base/Assets.h"
#include "platform/Settings.h"
#include "platform/UserFolders.h"

namespace fs = std::filesystem;

void PrepareLaunch(const LaunchOptions& options) {
    std::vector<fs::path> roots = Assets::Roots();
    if (roots.empty()) roots.push_back(fs::read_symlink("/proc/self/exe").parent_path() / "assets");
    if (!options.assets.empty()) roots.insert(roots.begin(), options.assets);
    Assets::SetRoots(std::move(roots));

    options.dataDir.empty() ? UserFolders::UseStandard() : UserFolders::UseRoot(options.dataDir);

    if (const fs::path own = UserFolders::Config() / "settings.json"; exists(own)) Settings::Override(own);
    if (!options.config.empty()) Settings::Override(options.config);
}
