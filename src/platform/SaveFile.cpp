#include "platform/SaveFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Logging.h"
#include "platform/Notices.h"
#include "platform/Owned.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveName = "save.db";
constexpr const char* kCopyName = "last-good.db";
// In each folder of damaged/ that a start filled, or beside the save where a start set nothing aside, until the player
// has seen what it was told.
constexpr const char* kNoticeName = "notice";
// Our commits are a few pages each, and the journal is written back into the file every 200 pages.
constexpr size_t kMostJournalBytes = size_t{64} << 20;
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

// The file can be read but not written, and so is not damaged. The game cannot be played on it.
class Unwritable final : public DatabaseError {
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

uint32_t ReadWord(const unsigned char* bytes, bool bigEndian) {
    return bigEndian ? uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3]
                     : uint32_t(bytes[3]) << 24 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[1]) << 8 | bytes[0];
}

using Checksum = std::array<uint32_t, 2>;

// Adds the words of `bytes` to the journal's running checksum, in the byte order that its magic number names.
void AddToChecksum(Checksum& sum, const unsigned char* bytes, std::size_t size, bool bigEndian) {
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        sum[0] += ReadWord(bytes + at, bigEndian) + sum[1];
        sum[1] += ReadWord(bytes + at + 4, bigEndian) + sum[0];
    }
}

// SQLite takes the journal up to its first header or frame that fails its check, and drops the rest as a write that
// was cut short. A header is only ever written whole, and a write cut short leaves nothing of the same journal after
// it. Where it stopped it leaves a frame of this use of the file, whose page was not written whole, or one of an
// earlier use. So a journal with bytes but no sound header, with a sound frame after a broken one, or whose first
// broken frame is neither, was damaged: the commits that it drops are play that would be lost unseen.
void CheckJournal(const fs::path& journal) {
    if (!exists(symlink_status(journal))) return;
    const auto damaged = [&](const char* part) {
        return DatabaseError(fmt::format("{}: {} of the journal is damaged", journal.string(), part));
    };
    // A pipe would stall the start, and a device or a file far larger than any journal of ours would fill the memory.
    const std::optional<std::string> bytes = ReadRegularFile(journal, kMostJournalBytes);
    if (!bytes) throw damaged("the file");
    if (bytes->empty()) return;
    const auto* header = reinterpret_cast<const unsigned char*>(bytes->data());
    if (bytes->size() < 32) throw damaged("the header");
    const uint32_t magic = ReadWord(header, true);
    const bool bigEndian = magic & 1;
    const uint32_t pageSize = ReadWord(header + 8, true) == 1 ? 65536 : ReadWord(header + 8, true);
    Checksum sum{};
    AddToChecksum(sum, header, 24, bigEndian);
    if ((magic & ~1u) != 0x377f0682 || ReadWord(header + 4, true) != 3007000 || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0 || sum != Checksum{ReadWord(header + 24, true), ReadWord(header + 28, true)}) {
        throw damaged("the header");
    }

    // Each frame's checksum goes on from the one stored in the frame before, so a frame after a damaged one can still
    // be checked.
    Checksum before = sum;
    bool broken = false;
    // Each time that SQLite begins the journal again from its start, it adds one to the first salt and to the count
    // in the header, so a frame of an earlier use has a first salt that is at most that count behind.
    const uint32_t salt = ReadWord(header + 16, true);
    const uint32_t restarts = ReadWord(header + 12, true);
    const std::size_t frameSize = 24 + pageSize;
    for (std::size_t at = 32; at + frameSize <= bytes->size(); at += frameSize) {
        const unsigned char* frame = header + at;
        Checksum frameSum = before;
        AddToChecksum(frameSum, frame, 8, bigEndian);
        AddToChecksum(frameSum, frame + 24, pageSize, bigEndian);
        before = {ReadWord(frame + 16, true), ReadWord(frame + 20, true)};
        const bool ofThisUse = std::equal(frame + 8, frame + 16, header + 16);
        const bool sound = ofThisUse && frameSum == before;
        if (sound && broken) throw damaged("a frame");
        const uint32_t behind = salt - ReadWord(frame + 8, true);
        if (!sound && !broken && !ofThisUse && (behind == 0 || behind > restarts)) throw damaged("a frame");
        broken = broken || !sound;
    }
}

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
        throw Unwritable(fmt::format("{} {} cannot be written ({}).", name, file.string(), std::strerror(errno)));
    }
}

// As on a read-only mount, wherever the save is, so that nothing is set aside that the player meant to keep and no
// older state is played in its place.
void RefuseIfUnwritable(const fs::path& save) {
    const fs::path journal = save.string() + "-wal";
    CheckWritable(save, "The save");
    CheckWritable(journal, "The save's journal");
    // SQLite makes the journal as it opens the save.
    if (!exists(symlink_status(journal)) && access(save.parent_path().c_str(), W_OK | X_OK) != 0 && Forbidden(errno)) {
        throw Unwritable(fmt::format("The save {} cannot be written ({}): its folder cannot take the journal.",
                                     save.string(), std::strerror(errno)));
    }
}

}  // namespace

// One open SQLite file with its table of keys and values.
class SaveFile::Database {
public:
    // Until `BeginWriting` the file is left exactly as it was found.
    explicit Database(const fs::path& file) : mName(file) {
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
        Database database(":memory:");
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

SaveFile::SaveFile(fs::path folder) : mFolder(std::move(folder)) {
    const fs::path lock = mFolder / "save.lock";
    mLock.emplace(lock);
    // Nobody can hold a lock through a link that leads nowhere, so it is set aside for a new lock file.
    if (mLock->Result() == FileLock::State::Unavailable && is_symlink(symlink_status(lock))) {
        SetAside(lock);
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
    FindOwedNotices();

    try {
        // Before anything is set aside, so that a copy in use leaves the save alone too.
        const CopyState copy = InspectCopy();
        if (copy.readable) mReadableCopy = copy.commits;
        auto save = ReadIfSound(mFolder / kSaveName);
        // A journal that was lost or damaged takes its commits with it, and leaves the save older than its copy. That
        // is so even when the copy itself is damaged, as long as its count can still be read.
        if (save && copy.commits > save->commits) {
            mDamage =
                fmt::format("{} holds {} commits and {} holds {}", kSaveName, save->commits, kCopyName, *copy.commits);
            mOlder = std::move(save);
            save.reset();
            SetAside(mFolder / kSaveName, NoticeInsteadOfSave(mReadableCopy));
        }
        std::optional<Notice> notice;
        if (save) {
            if (copy.present && !copy.sound) {
                LogError(fmt::format("The damaged {} has been set aside.", kCopyName));
                SetAside(mFolder / kCopyName);
            }
            if (!Database::Create(mFolder / kCopyName, *save)) LogError("The copy of the save could not be renewed.");
        } else {
            notice = StartAnew();
        }
        mDatabase = std::make_unique<Database>(mFolder / kSaveName);
        // Its read lock alone would let another program read along, and the commits would fail while it did.
        mDatabase->WaitUntilAlone();
        if (!save) HoldSave();
        Tell(notice);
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

// The notices of earlier starts that the player has not seen, as a start may be killed before its banner is drawn.
void SaveFile::FindOwedNotices() {
    std::vector<fs::path> records{mFolder / kNoticeName};
    std::error_code error;
    for (const fs::directory_entry& shelf : fs::directory_iterator(mFolder / "damaged", error)) {
        records.push_back(shelf.path() / kNoticeName);
    }
    std::optional<fs::file_time_type> latest;
    for (const fs::path& record : records) {
        if (!exists(symlink_status(record, error))) continue;
        // One that cannot be read still says that the player was not told, though not what of.
        const Notice notice = Notices::Kept(record).value_or(Notice::SaveRestored);
        mOwedRecords.push_back(record);
        const fs::file_time_type written = last_write_time(record, error);
        if (!latest || written >= *latest) {
            latest = written;
            mOwed = notice;
        }
    }
}

// A start tells of what it did, or else of the latest that an earlier start could not show, which is then still
// true of the save. Either way the notice stands for all that the player is owed, and all the records stay until it
// has been seen.
void SaveFile::Tell(std::optional<Notice> notice) {
    for (const fs::path& record : mRecords) {
        if (std::ranges::find(mOwedRecords, record) == mOwedRecords.end()) mOwedRecords.push_back(record);
    }
    if (notice) {
        Notices::Post(*notice, mDamage.empty() ? "save.db was not found" : mDamage, std::move(mOwedRecords));
    } else if (mOwed) {
        Notices::Post(*mOwed, "an earlier start ended before it was shown", std::move(mOwedRecords));
    }
}

// Whatever keeps a file from being read or written makes it as good as damaged: it is set aside, and the other
// file is tried. A file that another process holds is not judged at all.
std::optional<SaveFile::Contents> SaveFile::ReadIfSound(const fs::path& file) {
    const bool playing = file.filename() == kSaveName;
    // The copy can be played in place of the save, but nothing in place of the copy.
    const std::optional<int64_t> standIn = playing ? mReadableCopy : std::nullopt;
    try {
        if (!exists(symlink_status(file))) {
            // A journal without its file must not be replayed into another.
            SetAside(file, NoticeInsteadOfSave(standIn));
            return std::nullopt;
        }
        if (playing) RefuseIfUnwritable(file);
        // SQLite would take an empty file for a new database and delete its journal.
        if (is_regular_file(file) && file_size(file) == 0) throw DatabaseError(file.string() + ": the file is empty");
        if (playing) {
            const fs::path journal = file.string() + "-wal";
            try {
                CheckJournal(journal);
            } catch (const std::runtime_error&) {
                // The database would read a journal that is no file the same way, and stall or fill the memory.
                if (!exists(symlink_status(journal)) || is_regular_file(journal)) KeepOlderState(file);
                throw;
            }
        }
        Database database(file);
        if (playing) {
            database.RequireWritable();
            database.WaitUntilAlone();
        }
        return database.Read();
    } catch (const FileHeld&) {
        throw;
    } catch (const Unwritable&) {
        throw;
    } catch (const std::runtime_error& error) {
        if (mDamage.empty()) mDamage = error.what();
        SetAside(file, NoticeInsteadOfSave(standIn));
        return std::nullopt;
    }
}

// What the database still gives of a save whose journal has lost commits: played when its copy cannot be read, or has
// not come as far, as an older state is better than none.
void SaveFile::KeepOlderState(const fs::path& file) {
    try {
        mOlder = Database(file).Read();
    } catch (const FileHeld&) {
        throw;
    } catch (const std::runtime_error&) {
    }
}

// Leaves the copy as it is, whatever is found.
SaveFile::CopyState SaveFile::InspectCopy() const {
    const fs::path file = mFolder / kCopyName;
    CopyState copy{.present = exists(symlink_status(file))};
    try {
        Database database(file);
        copy.commits = database.Commits();
        database.Read();
        copy.readable = true;
        copy.sound = database.CountsAgree();
    } catch (const FileHeld&) {
        throw;
    } catch (const std::runtime_error&) {
    }
    return copy;
}

// Where that cannot be done, the game does not start, so that nothing is written over what it could not keep. The
// notice `owed` for it is kept beside it before it is moved, so that whenever the game ends, nothing has been set aside
// that the player will not hear of.
void SaveFile::SetAside(const fs::path& file, std::optional<Notice> owed) {
    const auto stuck = [&](const std::string& reason) {
        return std::runtime_error(fmt::format("The damaged {} cannot be set aside in {} ({}).",
                                              file.filename().string(), (mFolder / "damaged").string(), reason));
    };
    std::vector<fs::path> pieces;
    for (const char* suffix : {"", "-wal", "-journal"}) {
        const fs::path piece = file.string() + suffix;
        if (exists(symlink_status(piece))) pieces.push_back(piece);
    }
    if (pieces.empty()) return;
    fs::path shelf;
    fs::path record;
    std::vector<fs::path> linked;
    bool moved = false;
    // Until a piece has left, a shelf that cannot be filled is taken away again, so that no empty one is left.
    const auto unshelve = [&] {
        std::error_code ignored;
        for (const fs::path& link : linked) fs::remove(link, ignored);
        if (!record.empty()) fs::remove(record, ignored);
        if (!shelf.empty() && fs::remove(shelf, ignored)) fs::remove(shelf.parent_path(), ignored);
    };
    try {
        shelf = FreeShelf();
        if (owed) {
            record = shelf / kNoticeName;
            if (!Notices::Keep(record, *owed)) {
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
    if (!record.empty()) mRecords.push_back(record);
}

// A new numbered folder under damaged/. Whatever stands in the way of that folder is shelved first.
fs::path SaveFile::FreeShelf() {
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

std::optional<Notice> SaveFile::StartAnew() {
    std::optional<Contents> copy = ReadIfSound(mFolder / kCopyName);
    const std::optional<int64_t> copyCommits = copy ? std::optional(copy->commits) : std::nullopt;
    const std::optional<Notice> notice = NoticeInsteadOfSave(copyCommits);
    if (PlaysOlderState(copyCommits)) copy = std::move(mOlder);
    // Nothing was set aside to keep the notice with, so it is kept beside the save before the save is made.
    if (notice && mRecords.empty()) {
        const fs::path record = mFolder / kNoticeName;
        if (!Notices::Keep(record, *notice)) {
            throw std::runtime_error(fmt::format("A save cannot be written to {}.", mFolder.string()));
        }
        mRecords.push_back(record);
    }
    if (!Database::Create(mFolder / kSaveName, copy.value_or(Contents{}))) {
        throw std::runtime_error(fmt::format("A save cannot be written to {}.", mFolder.string()));
    }
    return notice;
}

// What a save set aside still holds has come further than its copy where the journal was written back into the file
// since the copy was taken, and is better than none where no copy can be read.
bool SaveFile::PlaysOlderState(std::optional<int64_t> copy) const {
    return mOlder && !mOlder->values.empty() && (!copy || mOlder->commits > *copy);
}

// A start that cannot play the save says what it plays instead, given the commits of a copy that it can play.
std::optional<Notice> SaveFile::NoticeInsteadOfSave(std::optional<int64_t> copy) const {
    if (PlaysOlderState(copy)) return Notice::SaveSalvaged;
    if (copy) return Notice::SaveRestored;
    if (!mDamage.empty()) return Notice::SaveLost;
    return std::nullopt;
}
