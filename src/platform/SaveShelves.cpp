#include "platform/SaveShelves.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecordName = "notice";

}  // namespace

SaveShelves::Owed SaveShelves::FindOwed() const {
    std::vector<fs::path> records{mFolder / kRecordName};
    std::error_code error;
    for (const fs::directory_entry& shelf : fs::directory_iterator(mFolder / "damaged", error)) {
        records.push_back(shelf.path() / kRecordName);
    }
    Owed owed;
    std::optional<fs::file_time_type> latest;
    for (const fs::path& record : records) {
        if (!exists(symlink_status(record, error))) continue;
        // One that cannot be read still says that the player was not told, though not what of.
        const Notice notice = Notices::Kept(record).value_or(Notice::SaveRestored);
        owed.records.push_back(record);
        const fs::file_time_type written = last_write_time(record, error);
        if (!latest || written >= *latest) {
            latest = written;
            owed.notice = notice;
        }
    }
    return owed;
}

std::optional<fs::path> SaveShelves::SetAside(const fs::path& file, std::optional<Notice> owed) {
    const auto stuck = [&](const std::string& reason) {
        return std::runtime_error(fmt::format("The damaged {} cannot be set aside in {} ({}).",
                                              file.filename().string(), (mFolder / "damaged").string(), reason));
    };
    std::vector<fs::path> pieces;
    for (const char* suffix : {"", "-wal", "-journal"}) {
        const fs::path piece = file.string() + suffix;
        if (exists(symlink_status(piece))) pieces.push_back(piece);
    }
    if (pieces.empty()) return std::nullopt;
    fs::path shelf;
    std::optional<fs::path> record;
    std::vector<fs::path> linked;
    bool moved = false;
    // Until a piece has left, a shelf that cannot be filled is taken away again, so that no empty one is left.
    const auto unshelve = [&] {
        std::error_code ignored;
        for (const fs::path& link : linked) fs::remove(link, ignored);
        if (record) fs::remove(*record, ignored);
        if (!shelf.empty() && fs::remove(shelf, ignored)) fs::remove(shelf.parent_path(), ignored);
    };
    try {
        shelf = FreeShelf();
        if (owed) {
            record = shelf / kRecordName;
            if (!Notices::Keep(*record, *owed)) {
                unshelve();
                throw stuck("its notice cannot be written there");
            }
        }
        // All are linked there before any leaves, so that a start killed midway leaves a shelf that holds them all.
        // Where that cannot be done, as for a folder, they are moved, the save first.
        std::error_code unlinkable;
        for (const fs::path& piece : pieces) {
            create_hard_link(piece, shelf / piece.filename(), unlinkable);
            if (unlinkable) break;
            linked.push_back(shelf / piece.filename());
        }
        if (unlinkable) {
            for (const fs::path& link : std::exchange(linked, {})) remove(link);
        }
        for (const fs::path& piece : pieces) {
            if (linked.empty()) {
                rename(piece, shelf / piece.filename());
            } else {
                remove(piece);
            }
            moved = true;
        }
    } catch (const fs::filesystem_error& error) {
        if (!moved) unshelve();
        throw stuck(error.code().message());
    }
    return record;
}

std::optional<fs::path> SaveShelves::KeepBesideTheSave(Notice notice) const {
    const fs::path record = mFolder / kRecordName;
    // An earlier record that is damaged into a folder would stand in the way. It is owed, and this one takes its place.
    std::error_code ignored;
    if (is_directory(symlink_status(record, ignored))) fs::remove_all(record, ignored);
    return Notices::Keep(record, notice) ? std::optional(record) : std::nullopt;
}

// A new numbered folder under damaged/. Whatever stands in the way of that folder is shelved first.
fs::path SaveShelves::FreeShelf() {
    const fs::path shelves = mFolder / "damaged";
    if (exists(symlink_status(shelves)) && !is_directory(symlink_status(shelves))) {
        const fs::path moving = mFolder / "damaged.moving";
        rename(shelves, moving);
        const fs::path first = FreeShelf();
        rename(moving, first / "damaged");
    }
    fs::path shelf;
    for (int number = 1; shelf.empty() || exists(symlink_status(shelf)); ++number) {
        shelf = shelves / std::to_string(number);
    }
    create_directories(shelf);
    return shelf;
}
