#include "platform/Notices.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/Logging.h"

namespace {

std::vector<Notice> gPosted;

}  // namespace

void Notices::Post(Notice notice, std::string_view cause) {
    LogError(fmt::format("{} ({})", PlainText(notice), cause));
    gPosted.push_back(notice);
}

std::vector<Notice> Notices::Take() {
    return std::exchange(gPosted, {});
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
