#include "platform/Notices.h"

#include <fmt/core.h>

#include <system_error>
#include <utility>

#include "engine/base/Logging.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

// A record holds the name of its notice.
constexpr size_t kMostRecordBytes = 64;

struct Posted {
    Notice notice;
    std::vector<fs::path> records;
};

std::vector<Posted> gPosted;
// Those of the latest notice taken, which the banner shows. Those of a notice that it replaced stay on disk.
std::vector<fs::path> gShown;

}  // namespace

void Notices::Post(Notice notice, std::string_view cause, std::vector<fs::path> records) {
    LogError(fmt::format("{} ({})", PlainText(notice), cause));
    gPosted.push_back({notice, std::move(records)});
}

std::vector<Notice> Notices::Take() {
    std::vector<Notice> taken;
    for (const Posted& posted : gPosted) taken.push_back(posted.notice);
    if (!gPosted.empty()) gShown = std::move(gPosted.back().records);
    gPosted.clear();
    return taken;
}

void Notices::Seen() {
    for (const fs::path& record : std::exchange(gShown, {})) {
        // A damaged record may be a folder, or a link, which is removed and not what it leads to.
        std::error_code ignored;
        fs::remove_all(record, ignored);
    }
}

bool Notices::Keep(const fs::path& record, Notice notice) {
    return WriteFileAtomically(record, NameOf(notice));
}

std::optional<Notice> Notices::Kept(const fs::path& record) {
    const std::optional<std::string> name = ReadRegularFile(record, kMostRecordBytes);
    return name ? EnumFromName<Notice>(*name) : std::nullopt;
}

std::string_view Notices::PlainText(Notice notice) {
    switch (notice) {
        case Notice::SaveRestored: return "Your save was damaged or missing. The last good copy has been loaded.";
        case Notice::SaveSalvaged:
            return "Your save was damaged and has been set aside. What it still held has been loaded.";
        case Notice::SaveLost: return "Your save was damaged and has been set aside. A new game begins.";
        case Notice::SaveFailing: return "Your progress cannot be saved. Free some disk space before you quit.";
        case Notice::SaveWorking: return "Your progress is being saved again.";
    }
    return {};
}
