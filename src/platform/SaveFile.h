#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/base/Prefs.h"
#include "platform/Files.h"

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

class SaveDatabase;

// The preferences on disk: the SQLite file save.db, and last-good.db, a copy taken at each sound start. Both count
// their commits, in the header and in a row, so that a save which has lost some of them is known by being behind its
// copy. A file that is damaged, behind or out of use is moved to damaged/ and never written to, and one that another
// process holds or that cannot be written is left alone. Trouble is posted to `Notices`, and what the player is told
// is told again at each start until the player has seen it.
class SaveFile final : public PreferenceStorage {
public:
    // Throws `SaveInUse` when another process has this save, and a runtime error when the folder or the save cannot be
    // used at all.
    explicit SaveFile(std::filesystem::path folder);
    ~SaveFile() override;

    PrefMap Load() override;
    bool Commit(const PrefChanges& changes) override;

private:
    void RefuseIfTaken(const FileLock& lock) const;
    void HoldSave();
    void Start();

    std::filesystem::path mFolder;
    std::optional<FileLock> mLock;
    // Closing it would end the locks that SQLite holds on the same file, so it outlives the database.
    std::optional<FileLock> mHold;
    std::unique_ptr<SaveDatabase> mDatabase;
    bool mFailing = false;
};
