#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/base/Prefs.h"
#include "platform/Files.h"
#include "platform/Notices.h"

// Another process has the save: a second copy of the game, or another program that holds the file open. Nothing has
// been touched.
class SaveInUse final : public std::runtime_error {
public:
    enum class By { Game, OtherProgram };

    SaveInUse(By by, const std::string& message) : std::runtime_error(message), mBy(by) {}

    By Holder() const { return mBy; }

private:
    By mBy;
};

// The preferences on disk: the SQLite file save.db, and last-good.db, a copy taken at each sound start. Both count
// their commits, in the header and in a row, so that a save which has lost some of them is known by being behind its
// copy. A file that is damaged, behind or out of use is moved to damaged/ and never written to, and one that another
// process holds is left alone. Trouble is posted to `Notices`, and what the player is told of a file moved to damaged/
// is told again at each start until the player has seen it.
class SaveFile final : public PreferenceStorage {
public:
    // Throws `SaveInUse` when another process has this save, and a runtime error when the folder cannot be used at all.
    explicit SaveFile(std::filesystem::path folder);
    ~SaveFile() override;

    PrefMap Load() override;
    bool Commit(const PrefChanges& changes) override;

private:
    class Database;
    struct Contents {
        int64_t commits = 0;
        PrefMap values;
    };
    struct CopyState {
        bool present = false;
        // Pages and counts alike.
        bool sound = false;
        std::optional<int64_t> commits;
        // Its pages, so that it can be played.
        bool readable = false;
    };

    void RefuseIfTaken(const FileLock& lock) const;
    void HoldSave();
    void FindOwedNotices();
    void Tell(std::optional<Notice> notice);
    std::optional<Contents> ReadIfSound(const std::filesystem::path& file);
    void KeepOlderState(const std::filesystem::path& file);
    CopyState InspectCopy() const;
    void SetAside(const std::filesystem::path& file, std::optional<Notice> owed = {});
    std::filesystem::path FreeShelf();
    std::optional<Notice> StartAnew();
    bool PlaysOlderState(std::optional<int64_t> copy) const;
    std::optional<Notice> NoticeInsteadOfSave(std::optional<int64_t> copy) const;

    std::filesystem::path mFolder;
    std::optional<FileLock> mLock;
    // Closing it would end the locks that SQLite holds on the same file, so it outlives the database.
    std::optional<FileLock> mHold;
    std::unique_ptr<Database> mDatabase;
    std::string mDamage;
    // The newest state that a save set aside still gave, played where the copy is unreadable or older.
    std::optional<Contents> mOlder;
    // The commits of the copy, when it can be played in place of the save.
    std::optional<int64_t> mReadableCopy;
    // The notices that earlier starts could not show, the latest of them, and those that this start kept.
    std::vector<std::filesystem::path> mOwedRecords;
    std::optional<Notice> mOwed;
    std::vector<std::filesystem::path> mRecords;
    bool mFailing = false;
};
