#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Notices.h"

// The folder damaged/ beside the save, where a start sets aside what it cannot play, each time in a numbered shelf
// that keeps what the player was told of it in a file `notice`, a record that stays until the banner has shown it. A
// start that tells something but sets nothing aside keeps that record beside the save instead.
class SaveShelves {
public:
    explicit SaveShelves(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    // What earlier starts told that the player has not seen, as a start may be killed before its banner is drawn.
    struct Owed {
        std::vector<std::filesystem::path> records;
        // That of the latest record.
        std::optional<Notice> notice;
    };
    Owed FindOwed() const;

    // Moves the file and its journals, if there are any, to a new shelf, and gives the record of `owed`, which is
    // written there before any of them leaves. Throws where that cannot be done, and then leaves no shelf.
    std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::optional<Notice> owed);
    // For a start that tells something but sets nothing aside. None when the record cannot be written.
    std::optional<std::filesystem::path> KeepBesideTheSave(Notice notice) const;

private:
    std::filesystem::path FreeShelf();

    std::filesystem::path mFolder;
};
