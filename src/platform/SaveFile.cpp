#include "platform/SaveFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Logging.h"
#include "platform/Notices.h"
#include "platform/Owned.h"
#include "platform/SaveJournal.h"
#include "platform/SaveShelves.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveName = "save.db";
constexpr const char* kCopyName = "last-good.db";
// How long a start waits for another program to let go of the save, as a backup or a synchronisation takes a moment.
constexpr int kPatienceMilliseconds = 5000;

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another process holds the file, which is no sign of damage.
class FileHeld final : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return {bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, column))};
}

PrefValue ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        // SQLite stores NaN as null.
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
        default: return ColumnText(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// What a file holds, and how far it has come.
struct Contents {
    int64_t commits = 0;
    PrefMap values;
};

bool Forbidden(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// SQLite would open such a save and fail at its first commit. Whatever else keeps the file from being opened is left
// for the reading to judge.
void CheckWritable(const fs::path& file, std::string_view name) {
    const int descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor >= 0) {
        close(descriptor);
    } else if (Forbidden(errno)) {
        throw std::runtime_error(
            fmt::format("{} {} cannot be written ({}).", name, file.string(), std::strerror(errno)));
    }
}

// A save that can be read but not written is not damaged, and the game is not played on it. So it is treated as on a
// read-only mount, wherever it is: nothing is set aside that the player meant to keep, and no older state is played in
// its place.
void RefuseIfUnwritable(const fs::path& save) {
    const fs::path journal = save.string() + "-wal";
    CheckWritable(save, "The save");
    CheckWritable(journal, "The save's journal");
    // SQLite makes the journal as it opens the save. Where the journal is there already, the save could be played,
    // but its copy could not be renewed, nor anything set aside, so the copy would fall further behind unseen.
    if (access(save.parent_path().c_str(), W_OK | X_OK) != 0 && Forbidden(errno)) {
        const int error = errno;
        throw std::runtime_error(fmt::format("The save {} cannot be written ({}): its folder cannot take {}.",
                                             save.string(), std::strerror(error),
                                             exists(symlink_status(journal)) ? "its copy" : "the journal"));
    }
}

}  // namespace

// One open SQLite file with its table of keys and values.
class SaveDatabase {
public:
    // Until `BeginWriting` the file is left exactly as it was found.
    explicit SaveDatabase(const fs::path& file) : mName(file) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        mHandle.reset(handle);
        Check(result);
        sqlite3_busy_timeout(handle, kPatienceMilliseconds);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // This needs no shared-memory file, so a save still opens on a full disk.
        Execute("PRAGMA locking_mode = EXCLUSIVE");
        const Statement header = Prepare("PRAGMA user_version");
        Step(header);
        mCommits = sqlite3_column_int(header.get(), 0);
        // A file from before the count had its row is known by its header alone.
        try {
            const Statement row = Prepare("SELECT commits FROM progress");
            if (Step(row)) mCounted = sqlite3_column_int64(row.get(), 0);
        } catch (const DatabaseError&) {
        }
        // The header holds a count up to its largest number. Where the two disagree, one of them is damaged, and the
        // file is not trusted to have come further than the lower one.
        if (mCounted) {
            mCountsAgree = std::min<sqlite3_int64>(*mCounted, kHeaderLimit) == mCommits;
            mCommits = mCountsAgree ? *mCounted : std::min<sqlite3_int64>(*mCounted, mCommits);
        }
    }

    // Built in memory, so that no half-made file can ever bear the name.
    static bool Create(const fs::path& file, const Contents& contents) {
        SaveDatabase database(":memory:");
        database.Execute("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value)");
        database.Execute("CREATE TABLE progress (commits INTEGER NOT NULL)");
        database.mCounted = 0;
        database.mCommits = contents.commits - 1;
        database.Write({contents.values.begin(), contents.values.end()});
        sqlite3_int64 size = 0;
        const Owned<unsigned char, sqlite3_free> bytes(sqlite3_serialize(database.mHandle.get(), "main", &size, 0));
        return bytes && WriteFileAtomically(file, {reinterpret_cast<char*>(bytes.get()), static_cast<size_t>(size)});
    }

    Contents Read() {
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        if (!Step(check) || ColumnText(check.get(), 0) != "ok") Fail(SQLITE_CORRUPT);

        Contents contents{.commits = mCommits};
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Step(rows)) contents.values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
        return contents;
    }

    void Write(const PrefChanges& changes) {
        try {
            Execute("BEGIN IMMEDIATE");
            const Statement put = Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
            const Statement drop = Prepare("DELETE FROM preferences WHERE key = ?");
            for (const auto& [key, value] : changes) {
                const Statement& statement = value ? put : drop;
                Check(Bind(statement.get(), 1, key));
                if (value) Check(std::visit([&](const auto& held) { return Bind(put.get(), 2, held); }, *value));
                Step(statement);
                sqlite3_reset(statement.get());
            }
            // The commits are counted in the same transaction, both in the header's user version and in a row of
            // their own, so that damage to one of them is seen.
            const sqlite3_int64 commits = mCommits + 1;
            if (!mCounted) Execute("CREATE TABLE IF NOT EXISTS progress (commits INTEGER NOT NULL)");
            Execute(fmt::format("DELETE FROM progress; INSERT INTO progress VALUES ({})", commits).c_str());
            Execute(fmt::format("PRAGMA user_version = {}", std::min<sqlite3_int64>(commits, kHeaderLimit)).c_str());
            Execute("COMMIT");
        } catch (const DatabaseError&) {
            sqlite3_exec(mHandle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        ++mCommits;
        mCounted = mCommits;
        mCountsAgree = true;
    }

    // SQLite opens a file that it may not write for reading only, and would fail only at the first commit.
    void RequireWritable() const {
        if (sqlite3_db_readonly(mHandle.get(), "main") == 1) Fail(SQLITE_READONLY);
    }

    // Reading takes no lock that keeps out another reader, so this asks for one that does. It is kept until the file is
    // closed, as the file is opened for use by this process alone.
    void WaitUntilAlone() { Execute("BEGIN EXCLUSIVE; COMMIT"); }

    // How far the file has come, as far as its counts can be trusted. Damage to its pages need not reach them.
    sqlite3_int64 Commits() const { return mCommits; }
    bool CountsAgree() const { return mCountsAgree; }

    // A commit then never waits for the disk; a power cut costs the latest commits, but never a part of one.
    // Nor for another process, as the frame would wait with it.
    void BeginWriting() {
        if (mWriting) return;
        sqlite3_busy_timeout(mHandle.get(), 0);
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 200");
        sqlite3_db_config(mHandle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        mWriting = true;
    }

private:
    using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

    [[noreturn]] void Fail(int code) const {
        const std::string message = fmt::format("{}: {}", mName, sqlite3_errstr(code));
        if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) throw FileHeld(message);
        throw DatabaseError(message);
    }

    void Check(int result) const {
        if (result != SQLITE_OK) Fail(result);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(mHandle.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(mHandle.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    // True when it gives a row.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(result);
        return result == SQLITE_ROW;
    }

    static constexpr sqlite3_int64 kHeaderLimit = std::numeric_limits<int32_t>::max();

    std::string mName;
    Owned<sqlite3, sqlite3_close> mHandle;
    sqlite3_int64 mCommits = 0;
    std::optional<sqlite3_int64> mCounted;
    bool mCountsAgree = true;
    bool mWriting = false;
};

namespace {

// What a start finds of a file, before it changes anything.
struct Found {
    bool present = false;
    // How far it has come, as far as its counts can be trusted. Damage to its pages need not reach them.
    std::optional<int64_t> commits;
    bool countsAgree = false;
    // All of it, where it can be read.
    std::optional<Contents> contents;
    // Why it cannot.
    std::string fault;
    // Of a save whose journal is damaged, what the database still gives without the commits that it drops.
    std::optional<Contents> older;
};

std::optional<Contents> ReadIfPossible(const fs::path& file) {
    try {
        return SaveDatabase(file).Read();
    } catch (const FileHeld&) {
        throw;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// Leaves the file as it is. Whatever keeps it from being read makes it as good as damaged, but a file that another
// process holds is not judged at all, and a save that cannot be written stops the start.
Found Inspect(const fs::path& file) {
    const bool isSave = file.filename() == kSaveName;
    Found found{.present = exists(symlink_status(file))};
    if (!found.present) return found;
    if (isSave) RefuseIfUnwritable(file);
    try {
        // SQLite would take an empty file for a new database and delete its journal.
        if (is_regular_file(file) && file_size(file) == 0) throw DatabaseError(file.string() + ": the file is empty");
        if (isSave) {
            const fs::path journal = file.string() + "-wal";
            if (const std::optional<std::string> damage = JournalDamage(journal)) {
                // The database would read a journal that is no file the same way, and stall or fill the memory.
                if (is_regular_file(journal)) found.older = ReadIfPossible(file);
                throw DatabaseError(*damage);
            }
        }
        SaveDatabase database(file);
        if (isSave) {
            database.RequireWritable();
            database.WaitUntilAlone();
        }
        found.commits = database.Commits();
        found.countsAgree = database.CountsAgree();
        found.contents = database.Read();
    } catch (const FileHeld&) {
        throw;
    } catch (const std::runtime_error& error) {
        found.fault = error.what();
    }
    return found;
}

// What a start does with what it found.
struct Choice {
    // Else the save is made anew from what is played, which is none for a new game.
    bool playsSave = false;
    std::optional<Contents> played;
    bool setsSaveAside = false;
    bool setsCopyAside = false;
    // What the player is told. Its record is kept with what is set aside, or beside the save where nothing is.
    std::optional<Notice> notice;
    std::string cause;
};

// A save is played where it is sound and has come as far as its copy, and a copy that is not sound is then set aside
// and taken anew. Any other save is set aside with a copy that cannot be read, and the copy is played, or else what the
// save still gives where that has come further, as when its journal was written back into the file after the copy was
// taken, or where no copy can be read: an older state is better than none.
Choice Choose(Found save, Found copy) {
    // A journal that was lost or damaged takes its commits with it, and leaves the save older than its copy. That is
    // so even when the copy itself is damaged, as long as its count can still be read.
    if (save.contents && copy.commits > save.contents->commits) {
        save.fault = fmt::format("{} holds {} commits and {} holds {}", kSaveName, save.contents->commits, kCopyName,
                                 *copy.commits);
        save.older = std::exchange(save.contents, std::nullopt);
    }
    if (save.contents) {
        return {.playsSave = true,
                .played = std::move(save.contents),
                .setsCopyAside = copy.present && !(copy.contents && copy.countsAgree)};
    }

    Choice choice{.setsSaveAside = true, .setsCopyAside = !copy.contents};
    const std::string& damage = save.fault.empty() ? copy.fault : save.fault;
    choice.cause = damage.empty() ? std::string(kSaveName) + " was not found" : damage;
    if (save.older && !save.older->values.empty() && (!copy.contents || save.older->commits > copy.contents->commits)) {
        choice.played = std::move(save.older);
        choice.notice = Notice::SaveSalvaged;
    } else if (copy.contents) {
        choice.played = std::move(copy.contents);
        choice.notice = Notice::SaveRestored;
    } else if (!damage.empty()) {
        choice.notice = Notice::SaveLost;
    }
    return choice;
}

// A start tells of what it did, or else of the latest that an earlier start could not show, which is then still true
// of the save. Either way the notice stands for all that the player is owed, and all the records stay until it has
// been seen.
void Tell(const Choice& choice, SaveShelves::Owed owed, const std::vector<fs::path>& kept) {
    for (const fs::path& record : kept) {
        if (std::ranges::find(owed.records, record) == owed.records.end()) owed.records.push_back(record);
    }
    if (choice.notice) {
        Notices::Post(*choice.notice, choice.cause, std::move(owed.records));
    } else if (owed.notice) {
        Notices::Post(*owed.notice, "an earlier start ended before it was shown", std::move(owed.records));
    }
}

}  // namespace

SaveFile::SaveFile(fs::path folder) : mFolder(std::move(folder)) {
    const fs::path lock = mFolder / "save.lock";
    mLock.emplace(lock);
    // Nobody can hold a lock through a link that leads nowhere, so it is set aside for a new lock file.
    if (mLock->Result() == FileLock::State::Unavailable && is_symlink(symlink_status(lock))) {
        SaveShelves(mFolder).SetAside(lock, std::nullopt);
        mLock.emplace(lock);
    }
    RefuseIfTaken(*mLock);
    if (mLock->Result() == FileLock::State::Unavailable) {
        // A folder that is missing because it could not be made tells why, rather than that its lock file is missing.
        std::error_code made;
        if (mLock->OpenError() == ENOENT || mLock->OpenError() == ENOTDIR) fs::create_directories(mFolder, made);
        if (made) {
            throw std::runtime_error(fmt::format("A save cannot be kept in {}: the folder cannot be made ({}).",
                                                 mFolder.string(), made.message()));
        }
        throw std::runtime_error(fmt::format("A save cannot be kept in {}: {} cannot be opened ({}).", mFolder.string(),
                                             lock.filename().string(), std::strerror(mLock->OpenError())));
    }
    // The lock file may be deleted under a running game, so a game also holds the save that it plays.
    HoldSave();
    try {
        Start();
    } catch (const FileHeld& error) {
        throw SaveInUse(SaveInUse::By::OtherProgram,
                        fmt::format("Another program is using the save in {} ({}).", mFolder.string(), error.what()));
    }
}

SaveFile::~SaveFile() = default;

PrefMap SaveFile::Load() {
    return mDatabase->Read().values;
}

bool SaveFile::Commit(const PrefChanges& changes) {
    try {
        mDatabase->BeginWriting();
        mDatabase->Write(changes);
    } catch (const DatabaseError& error) {
        if (!mFailing) Notices::Post(Notice::SaveFailing, error.what());
        mFailing = true;
        return false;
    }
    if (mFailing) Notices::Post(Notice::SaveWorking, mFolder.string());
    mFailing = false;
    return true;
}

void SaveFile::RefuseIfTaken(const FileLock& lock) const {
    if (lock.Result() == FileLock::State::Taken) {
        throw SaveInUse(SaveInUse::By::Game,
                        fmt::format("Velloran is already running on the save in {}.", mFolder.string()));
    }
}

// Renaming the file keeps the hold, and a save made anew is held in its turn.
void SaveFile::HoldSave() {
    mHold.emplace(mFolder / kSaveName, FileLock::Missing::Leave);
    RefuseIfTaken(*mHold);
}

// Each change is made after the record of what it tells, so that a start killed at any moment leaves either what it
// found or the record.
void SaveFile::Start() {
    SaveShelves shelves(mFolder);
    SaveShelves::Owed owed = shelves.FindOwed();
    const fs::path save = mFolder / kSaveName;
    const fs::path copy = mFolder / kCopyName;
    // Both are looked at before anything is changed, so that a copy in use leaves the save alone too.
    Found copyFound = Inspect(copy);
    Choice choice = Choose(Inspect(save), std::move(copyFound));

    std::vector<fs::path> kept;
    const auto setAside = [&](const fs::path& file) {
        if (const std::optional<fs::path> record = shelves.SetAside(file, choice.notice)) kept.push_back(*record);
    };
    if (choice.setsSaveAside) setAside(save);
    if (choice.setsCopyAside) {
        if (choice.playsSave) LogError(fmt::format("The damaged {} has been set aside.", kCopyName));
        setAside(copy);
    }
    if (choice.playsSave) {
        if (!SaveDatabase::Create(copy, *choice.played)) LogError("The copy of the save could not be renewed.");
    } else {
        const std::string unwritten = fmt::format("A save cannot be written to {}.", mFolder.string());
        if (choice.notice && kept.empty()) {
            const std::optional<fs::path> record = shelves.KeepBesideTheSave(*choice.notice);
            if (!record) throw std::runtime_error(unwritten);
            kept.push_back(*record);
        }
        if (!SaveDatabase::Create(save, choice.played.value_or(Contents{}))) throw std::runtime_error(unwritten);
    }
    mDatabase = std::make_unique<SaveDatabase>(save);
    // Its read lock alone would let another program read along, and the commits would fail while it did.
    mDatabase->WaitUntilAlone();
    if (!choice.playsSave) HoldSave();
    Tell(choice, std::move(owed), kept);
}
