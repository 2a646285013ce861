#include "platform/SaveFile.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>
#include <thread>
#include <tuple>

#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "platform/Notices.h"
#include "tests/support/Environment.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SaveFileTest : public testing::Test {
protected:
    std::filesystem::path File(const std::string& name) const { return mFolder.Path() / name; }
    SaveFile Open() const { return SaveFile(mFolder.Path()); }

    // Leaves 1 gold in the last good copy and 2 in the save.
    void PlayTwice() const {
        ASSERT_TRUE(Open().Commit({{"gold", 1}}));
        ASSERT_TRUE(Open().Commit({{"gold", 2}}));
    }

    // The notices, as the banner takes them and shows them to the player.
    static std::vector<Notice> Shown() {
        std::vector<Notice> notices = Notices::Take();
        Notices::Seen();
        return notices;
    }

    void Clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(mFolder.Path())) remove_all(entry.path());
    }

    void Overwrite(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    // Runs `play` in another process, which ends as a killed one would when `play` ends it with `_exit`.
    void InAnotherProcess(const std::function<void()>& play) const {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                play();
            } catch (...) {
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Two sessions, each killed: the copy holds the first, the journal both. Gives where the second begins in the
    // journal.
    std::size_t PlayTwiceKilled() const {
        std::size_t second = 0;
        for (const int gold : {1, 2}) {
            if (gold == 2) second = file_size(File("save.db-wal"));
            InAnotherProcess([&] {
                SaveFile save = Open();
                _exit(save.Commit({{"gold", gold}}) ? 0 : 1);
            });
        }
        return second;
    }

    // Leaves gold 1 in the save, which has lost the commit of gold 2 that the copy holds. Gives the save.
    std::string PlayBehindTheCopy() const {
        EXPECT_TRUE(Open().Commit({{"gold", 1}}));
        const std::string behind = ReadFile(File("save.db")).value();
        EXPECT_TRUE(Open().Commit({{"gold", 2}}));
        // It renews the copy.
        Open();
        Overwrite("save.db", behind);
        return behind;
    }

    // After `PlayTwiceKilled`, so many commits in a third killed session that the journal is written back into the
    // file and begun again from its start, over the frames that it held before. The copy holds gold 2.
    void PlayPastTheCopyKilled() const {
        InAnotherProcess([&] {
            SaveFile save = Open();
            for (int gold = 3; gold <= kLastGold; ++gold) {
                if (!save.Commit({{"gold", gold}})) _exit(1);
            }
            _exit(0);
        });
    }
    static constexpr int kLastGold = 499;

    // What each file in the folder holds, so that a start can be seen to have touched nothing. The lock file is left
    // out, as a start makes it anew.
    std::map<std::string, std::optional<std::string>> Contents() const {
        std::map<std::string, std::optional<std::string>> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(mFolder.Path())) {
            const std::string name = entry.path().lexically_relative(mFolder.Path()).string();
            if (name != "save.lock") contents[name] = entry.is_regular_file() ? ReadFile(entry.path()) : std::nullopt;
        }
        return contents;
    }

    // Ends another process, with success when a start on the folder stops the game with these words.
    [[noreturn]] static void ExitOnRefusal(const std::filesystem::path& folder, const std::string& words) {
        try {
            SaveFile refused(folder);
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(std::string_view(error.what()).find(words) == std::string_view::npos);
        }
        _exit(1);
    }

    // Runs `play` in another process, as the player who owns the folder and all in it, since root may write any file.
    void AsThePlayer(const std::filesystem::path& folder, const std::function<void()>& play) const {
        InAnotherProcess([&] {
            if (geteuid() == 0) {
                for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                    if (lchown(entry.path().c_str(), kPlayer, kPlayer) != 0) _exit(2);
                }
                if (chown(folder.c_str(), kPlayer, kPlayer) != 0 || setgid(kPlayer) != 0 || setuid(kPlayer) != 0) {
                    _exit(2);
                }
            }
            play();
        });
    }
    static constexpr uid_t kPlayer = 65534;

    // A start that is refused, as the save is in use, and touches nothing.
    void ExpectRefused(SaveInUse::By holder, const char* words) const {
        const auto held = Contents();
        try {
            Open();
            ADD_FAILURE() << "The start was not refused.";
        } catch (const SaveInUse& refusal) {
            EXPECT_EQ(refusal.Holder(), holder);
            EXPECT_THAT(refusal.what(), testing::HasSubstr(words));
        }
        EXPECT_EQ(Contents(), held);
    }

    TemporaryFolder mFolder;
};

// Another process, which does `take` and keeps what it has taken until it is let go; then it does `atRelease`. It ends
// as a killed one would, without tidying up.
class OtherProcess {
public:
    explicit OtherProcess(
        const std::function<void()>& take, const std::function<void()>& atRelease = [] {}) {
        int taken[2];
        int release[2];
        if (pipe(taken) != 0 || pipe(release) != 0) throw std::system_error(errno, std::generic_category());
        mChild = fork();
        if (mChild == 0) {
            close(taken[0]);
            close(release[1]);
            try {
                take();
                char ignored = 0;
                if (write(taken[1], &ignored, 1) != 1 || read(release[0], &ignored, 1) != 0) _exit(2);
                atRelease();
            } catch (...) {
                _exit(3);
            }
            _exit(0);
        }
        close(taken[1]);
        close(release[0]);
        mRelease = release[1];
        char ignored = 0;
        mTaken = read(taken[0], &ignored, 1) == 1;
        close(taken[0]);
    }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;
    ~OtherProcess() { Release(); }

    bool Taken() const { return mTaken; }

    // True when the process has done all that it was to do.
    bool Release() {
        if (mRelease >= 0) {
            close(std::exchange(mRelease, -1));
            int status = 0;
            waitpid(mChild, &status, 0);
            mDone = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        return mDone;
    }

private:
    pid_t mChild = -1;
    int mRelease = -1;
    bool mTaken = false;
    bool mDone = false;
};

// Opens the file with SQLite as another program would, and runs the statements, which may leave it locked.
std::function<void()> Holding(const std::filesystem::path& file, const char* statements) {
    return [file, statements] {
        sqlite3* database = nullptr;
        if (sqlite3_open(file.c_str(), &database) != SQLITE_OK ||
            sqlite3_exec(database, statements, nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(database));
        }
    };
}

// Takes the lock that SQLite takes for a read of the file, as another program that reads it holds it. SQLite itself
// would take nothing in a process forked from one that has the file open, as it keeps its locks in memory.
std::function<void()> Reading(const std::filesystem::path& file) {
    return [file] {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        // SQLite's readers share these bytes past the first GiB.
        struct flock shared {};
        shared.l_type = F_RDLCK;
        shared.l_whence = SEEK_SET;
        shared.l_start = 0x40000002;
        shared.l_len = 510;
        if (descriptor < 0 || fcntl(descriptor, F_SETLK, &shared) != 0) {
            throw std::system_error(errno, std::generic_category());
        }
    };
}

// Leaves the pages of the preferences damaged, and the count of commits readable.
std::string WithDamagedPages(std::string file) {
    for (std::size_t at = 4104; at < 4496; ++at) file[at] ^= 0x5A;
    return file;
}

// A frame of the journal: its header, and a page of the size that SQLite gives our files.
constexpr std::size_t kFrameSize = 24 + 4096;

// The same bytes in each run.
void Randomise(std::string& bytes, std::size_t from) {
    RandomSource random(from);
    for (std::size_t at = from; at < bytes.size(); ++at) bytes[at] = static_cast<char>(random.Range(0, 256));
}

// The calls that make, move or remove a name in a folder.
constexpr int kNamingCalls[] = {
#ifdef __NR_rename
    __NR_rename,   __NR_link,      __NR_unlink, __NR_mkdir,    __NR_rmdir,
#endif
    __NR_renameat, __NR_renameat2, __NR_linkat, __NR_unlinkat, __NR_mkdirat,
};
#if defined(__x86_64__)
constexpr uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#endif

// Runs `play` in another process, and kills it as it is about to make its `step`th change to the names of files,
// counting from 1: so it is stopped between any two of them. A file that it opens to make it counts too. False when it
// ended before that step.
bool KilledBeforeStep(const std::function<void()>& play, int step) {
    int channel[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, channel) != 0) throw std::system_error(errno, std::generic_category());
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::vector<sock_filter> filter = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        };
        for (const int call : kNamingCalls) {
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 1));
            filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
        }
        // An `openat` that may make its file.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3));
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])));
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_CREAT, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
        const long listener =
            prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
                ? syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program)
                : -1;
        if (listener < 0) _exit(2);
        // The listener goes to the parent, which answers each call.
        alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
        char ignored = 0;
        iovec byte{&ignored, 1};
        msghdr message{.msg_iov = &byte, .msg_iovlen = 1, .msg_control = space, .msg_controllen = sizeof space};
        cmsghdr* rights = CMSG_FIRSTHDR(&message);
        *rights = {.cmsg_len = CMSG_LEN(sizeof(int)), .cmsg_level = SOL_SOCKET, .cmsg_type = SCM_RIGHTS};
        const int descriptor = static_cast<int>(listener);
        std::memcpy(CMSG_DATA(rights), &descriptor, sizeof descriptor);
        if (sendmsg(channel[1], &message, 0) != 1) _exit(2);
        close(descriptor);
        try {
            play();
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    close(channel[1]);
    alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
    char ignored = 0;
    iovec byte{&ignored, 1};
    msghdr message{.msg_iov = &byte, .msg_iovlen = 1, .msg_control = space, .msg_controllen = sizeof space};
    int listener = -1;
    if (recvmsg(channel[0], &message, 0) == 1 && CMSG_FIRSTHDR(&message)) {
        std::memcpy(&listener, CMSG_DATA(CMSG_FIRSTHDR(&message)), sizeof listener);
    }
    close(channel[0]);
    bool killed = false;
    for (int made = 1; listener >= 0; ++made) {
        pollfd waiting{.fd = listener, .events = POLLIN};
        if (poll(&waiting, 1, -1) != 1 || !(waiting.revents & POLLIN)) break;
        seccomp_notif call{};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) break;
        if (made == step) {
            kill(child, SIGKILL);
            killed = true;
            break;
        }
        seccomp_notif_resp answer{.id = call.id, .val = 0, .error = 0, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer) != 0) break;
    }
    if (listener >= 0) close(listener);
    int status = 0;
    waitpid(child, &status, 0);
    if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) throw std::runtime_error("the start failed");
    return killed;
}

}  // namespace

TEST_F(SaveFileTest, ValuesComeBackWithTheirTypes) {
    const PrefMap values{{"int", -7},      {"whole float", 2.0f}, {"float", 0.15f},
                         {"digits", "12"}, {"empty", ""},         {"'; --", std::string("거리\0x", 8)}};
    {
        SaveFile save = Open();
        EXPECT_THAT(save.Load(), IsEmpty());
        ASSERT_TRUE(save.Commit({values.begin(), values.end()}));
        ASSERT_TRUE(save.Commit({{"gone", 1}}));
        ASSERT_TRUE(save.Commit({{"gone", std::nullopt}}));
    }
    EXPECT_EQ(Open().Load(), values);
    EXPECT_THAT(Notices::Take(), IsEmpty());
}

TEST_F(SaveFileTest, ADamagedSaveIsSetAsideUntouchedAndTheLastGoodCopyIsUsed) {
    PlayTwice();
    const std::string sound = ReadFile(File("save.db")).value();
    const std::string damages[] = {"not a database at all", "", sound.substr(0, 5000),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x5A')};
    int shelf = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++shelf);
        Overwrite("save.db", damaged);
        EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
        EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveRestored));
        EXPECT_EQ(ReadFile(File("damaged") / std::to_string(shelf) / "save.db"), damaged);
    }

    remove(File("save.db"));
    EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
    EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveRestored));
}

TEST_F(SaveFileTest, ASaveWhoseJournalHasLostCommitsIsSetAsideAndTheCopyIsPlayed) {
    struct Damage {
        const char* name;
        std::string (*apply)(std::string journal, std::size_t second);
    };
    const Damage damages[] = {
        {"zeroed header", [](std::string journal, std::size_t) { return journal.replace(0, 32, 32, '\0'); }},
        // The first frame's header of 24 bytes follows the journal's own.
        {"flipped byte",
         [](std::string journal, std::size_t) {
             journal[32 + 24 + 100] ^= 1;
             return journal;
         }},
        // The save is not behind its copy, but the commits after the damage would be dropped.
        {"flipped byte in the second session",
         [](std::string journal, std::size_t second) {
             journal[second + 24 + 100] ^= 1;
             return journal;
         }},
        {"garbage", [](std::string journal, std::size_t) { return std::string(journal.size(), 'G'); }},
    };
    int shelf = 0;
    for (const auto& [name, apply] : damages) {
        SCOPED_TRACE(name);
        const std::size_t second = PlayTwiceKilled();
        const std::string damaged = apply(ReadFile(File("save.db-wal")).value(), second);
        Overwrite("save.db-wal", damaged);

        EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
        EXPECT_THAT(Shown(), ElementsAre(Notice::SaveRestored));
        EXPECT_TRUE(ReadFile(File("damaged") / std::to_string(++shelf) / "save.db-wal") == damaged);
        // The older state never reaches the copy, and the next start is a sound one.
        EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
        EXPECT_THAT(Notices::Take(), IsEmpty());
    }
}

TEST_F(SaveFileTest, ASaveWrittenBackPastItsCopyIsPlayedWhenItsJournalIsDamaged) {
    const std::pair<const char*, void (*)(std::string & journal)> damages[] = {
        {"zeroed header", [](std::string& journal) { journal.replace(0, 32, 32, '\0'); }},
        {"random bytes", [](std::string& journal) { Randomise(journal, 0); }},
        {"random bytes after a sound header", [](std::string& journal) { Randomise(journal, 32); }},
        {"flipped byte in the first frame", [](std::string& journal) { journal[32 + 24 + 100] ^= 1; }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Clear();
        PlayTwiceKilled();
        PlayPastTheCopyKilled();
        const std::optional<std::string> copy = ReadFile(File("last-good.db"));
        std::string journal = ReadFile(File("save.db-wal")).value();
        damage(journal);
        Overwrite("save.db-wal", journal);

        const PrefMap played = Open().Load();
        EXPECT_GT(std::get<int>(played.at("gold")), 2);
        EXPECT_THAT(Shown(), ElementsAre(Notice::SaveSalvaged));
        EXPECT_TRUE(ReadFile(File("damaged/1/save.db-wal")) == journal);
        EXPECT_TRUE(ReadFile(File("last-good.db")) == copy);
        EXPECT_EQ(Open().Load(), played);
        EXPECT_THAT(Notices::Take(), IsEmpty());
    }
}

// SQLite takes the journal up to the first frame that fails its check, and a kill leaves nothing else after that.
TEST_F(SaveFileTest, AJournalCutShortByAKillOrHoldingFramesOfAnEarlierUseIsSound) {
    struct Journal {
        const char* name;
        // Else only `PlayTwiceKilled`, which leaves gold 2.
        bool playedPastTheCopy;
        void (*cut)(std::string& journal);
        // The last commit is lost with its last frame.
        int gold;
    };
    // Gives where the last frame of the latest use of the file begins.
    static const auto lastFrame = [](const std::string& journal) {
        std::size_t last = 32;
        for (std::size_t at = 32; at + kFrameSize <= journal.size() && journal.compare(at + 8, 8, journal, 16, 8) == 0;
             at += kFrameSize) {
            last = at;
        }
        return last;
    };
    const Journal journals[] = {
        {"cut in the middle of its last frame", false,
         [](std::string& journal) { journal.resize(journal.size() - 100); }, 1},
        {"page of its last frame cut short", false,
         [](std::string& journal) { Randomise(journal, journal.size() - 2000); }, 1},
        {"frames of an earlier use after its own", true, [](std::string&) {}, kLastGold},
        {"page of its last frame cut short before frames of an earlier use", true,
         [](std::string& journal) {
             const std::size_t page = lastFrame(journal) + 24;
             journal.replace(page, 2000, std::string(2000, 'x'));
         },
         kLastGold - 1},
    };
    for (const auto& [name, playedPastTheCopy, cut, gold] : journals) {
        SCOPED_TRACE(name);
        Clear();
        PlayTwiceKilled();
        std::string journal = ReadFile(File("save.db-wal")).value();
        if (playedPastTheCopy) {
            PlayPastTheCopyKilled();
            journal = ReadFile(File("save.db-wal")).value();
            ASSERT_LT(lastFrame(journal) + kFrameSize, journal.size());
        }
        cut(journal);
        Overwrite("save.db-wal", journal);

        EXPECT_EQ(Open().Load(), (PrefMap{{"gold", gold}}));
        EXPECT_THAT(Notices::Take(), IsEmpty());
        EXPECT_FALSE(exists(File("damaged")));
    }
}

TEST_F(SaveFileTest, ASaveBehindADamagedOrMissingCopyIsKeptAndThePlayerTold) {
    struct Damage {
        const char* name;
        // Counted from the first frame of the session named; 0 zeroes the journal's header.
        std::size_t journalByte;
        bool secondSession;
        // Nothing removes the copy.
        std::optional<std::string> (*copy)(std::string copy);
        // What is played then: what the save still gives without its lost commits, or else a new game.
        PrefMap played;
        Notice notice;
    };
    const auto pagesDamaged = [](std::string copy) -> std::optional<std::string> { return WithDamagedPages(copy); };
    const auto garbage = [](std::string copy) -> std::optional<std::string> { return std::string(copy.size(), 'G'); };
    const auto none = [](std::string) -> std::optional<std::string> { return std::nullopt; };
    const PrefMap firstSession = {{"gold", 1}};
    const Damage damages[] = {
        // Its count can still be read, and says how far the save had come.
        {"flipped frame, damaged copy", 24 + 100, false, pagesDamaged, {}, Notice::SaveLost},
        {"flipped frame of the second session, damaged copy", 24 + 100, true, pagesDamaged, firstSession,
         Notice::SaveSalvaged},
        {"zeroed journal, damaged copy", 0, false, pagesDamaged, firstSession, Notice::SaveSalvaged},
        {"zeroed journal, garbage copy", 0, false, garbage, firstSession, Notice::SaveSalvaged},
        {"zeroed journal, no copy", 0, false, none, firstSession, Notice::SaveSalvaged},
    };
    for (const auto& [name, journalByte, secondSession, damageCopy, played, notice] : damages) {
        SCOPED_TRACE(name);
        remove_all(File("damaged"));
        const std::size_t second = PlayTwiceKilled();
        std::string journal = ReadFile(File("save.db-wal")).value();
        if (journalByte == 0) {
            journal.replace(0, 32, 32, '\0');
        } else {
            journal[(secondSession ? second : 32) + journalByte] ^= 1;
        }
        Overwrite("save.db-wal", journal);
        const std::optional<std::string> copy = damageCopy(ReadFile(File("last-good.db")).value());
        if (copy) {
            Overwrite("last-good.db", *copy);
        } else {
            remove(File("last-good.db"));
        }

        EXPECT_EQ(Open().Load(), played);
        EXPECT_THAT(Shown(), ElementsAre(notice));
        EXPECT_TRUE(ReadFile(File("damaged/1/save.db-wal")) == journal);
        if (copy) {
            EXPECT_TRUE(ReadFile(File("damaged/2/last-good.db")) == copy);
        }
        EXPECT_EQ(Open().Load(), played);
        EXPECT_THAT(Notices::Take(), IsEmpty());
    }
}

TEST_F(SaveFileTest, ASaveBehindItsCopyIsSetAsideAndThePlayerToldWhatIsPlayed) {
    const std::tuple<const char*, std::string (*)(std::string copy), PrefMap, Notice> copies[] = {
        {"sound copy", [](std::string copy) { return copy; }, {{"gold", 2}}, Notice::SaveRestored},
        // What the save holds is older, but better than a new game.
        {"copy with damaged pages", WithDamagedPages, {{"gold", 1}}, Notice::SaveSalvaged},
    };
    for (const auto& [name, damage, played, notice] : copies) {
        SCOPED_TRACE(name);
        Clear();
        const std::string behind = PlayBehindTheCopy();
        Overwrite("last-good.db", damage(ReadFile(File("last-good.db")).value()));

        EXPECT_EQ(Open().Load(), played);
        EXPECT_THAT(Notices::Take(), ElementsAre(notice));
        EXPECT_EQ(ReadFile(File("damaged/1/save.db")), behind);
    }
}

TEST_F(SaveFileTest, ANoticeIsToldAtEachStartUntilThePlayerHasSeenIt) {
    PlayTwice();
    Overwrite("save.db", "broken save");
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
        // Taken for the banner, but the game ended before the banner was drawn.
        EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveRestored));
    }
    // A start that sets the save aside again tells of both at once.
    Overwrite("save.db", "broken again");
    EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
    EXPECT_THAT(Shown(), ElementsAre(Notice::SaveRestored));
    EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
    EXPECT_THAT(Notices::Take(), IsEmpty());
    EXPECT_EQ(ReadFile(File("damaged/1/save.db")), "broken save");
    EXPECT_EQ(ReadFile(File("damaged/2/save.db")), "broken again");

    // What is told again is what was done then.
    Overwrite("save.db", "broken save");
    Overwrite("last-good.db", "broken copy");
    EXPECT_THAT(Open().Load(), IsEmpty());
    EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveLost));
    EXPECT_THAT(Open().Load(), IsEmpty());
    EXPECT_THAT(Shown(), ElementsAre(Notice::SaveLost));
    EXPECT_THAT(Open().Load(), IsEmpty());
    EXPECT_THAT(Notices::Take(), IsEmpty());
}

// The game may be killed at any moment of a start that sets the save aside, and before its banner is drawn.
TEST_F(SaveFileTest, ANoticeOutlivesAKillAtAnyMomentOfTheStartThatPostsIt) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"save behind its copy", [this] { PlayBehindTheCopy(); }},
        {"broken save",
         [this] {
             PlayTwice();
             Overwrite("save.db", "broken save");
         }},
        // Nothing is set aside then.
        {"missing save",
         [this] {
             PlayTwice();
             remove(File("save.db"));
         }},
    };
    constexpr int kKills = 40;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // How long such a start takes here.
        Clear();
        damage();
        const auto began = std::chrono::steady_clock::now();
        const PrefMap played = Open().Load();
        const auto span = std::chrono::steady_clock::now() - began;
        EXPECT_THAT(Shown(), ElementsAre(Notice::SaveRestored));

        // Some kills come after the start has ended, as the banner is yet to be drawn.
        for (int round = 0; round < kKills; ++round) {
            Clear();
            damage();
            int starting[2];
            ASSERT_EQ(pipe(starting), 0);
            const pid_t start = fork();
            ASSERT_GE(start, 0);
            if (start == 0) {
                close(starting[0]);
                close(starting[1]);
                SaveFile save = Open();
                Notices::Take();
                pause();
            }
            close(starting[1]);
            char ignored = 0;
            ASSERT_EQ(read(starting[0], &ignored, 1), 0);
            close(starting[0]);
            std::this_thread::sleep_for(span * round / (kKills * 2 / 3));
            kill(start, SIGKILL);
            waitpid(start, nullptr, 0);

            EXPECT_EQ(Open().Load(), played) << "round " << round;
            EXPECT_THAT(Shown(), ElementsAre(Notice::SaveRestored)) << "round " << round;
            EXPECT_EQ(Open().Load(), played);
            EXPECT_THAT(Notices::Take(), IsEmpty());
        }
    }
}

// All that is known of its shelf is that the player has not been told of it, which is told in the plainest words.
TEST_F(SaveFileTest, ARecordOfANoticeThatCannotBeReadIsToldUntilThePlayerHasSeenIt) {
    namespace fs = std::filesystem;
    const std::pair<const char*, void (*)(const fs::path& record)> records[] = {
        {"garbage", [](const fs::path& record) { std::ofstream(record) << "\x89PNG\r\n"; }},
        {"empty", [](const fs::path& record) { std::ofstream{record}; }},
        {"folder", [](const fs::path& record) { create_directories(record / "inside"); }},
        {"pipe", [](const fs::path& record) { ASSERT_EQ(mkfifo(record.c_str(), 0600), 0); }},
        {"link to a device", [](const fs::path& record) { create_symlink("/dev/zero", record); }},
        // Removing it must leave the save.
        {"link to the save beside it", [](const fs::path& record) { create_symlink("save.db", record); }},
        {"50 MB",
         [](const fs::path& record) {
             std::ofstream(record) << NameOf(Notice::SaveLost);
             resize_file(record, 50 << 20);
         }},
        {"unreadable",
         [](const fs::path& record) {
             std::ofstream(record) << NameOf(Notice::SaveLost);
             permissions(record, fs::perms::none);
         }},
    };
    // Beside the save, where a start that makes the save anew keeps its own record.
    for (const bool besideTheSave : {false, true}) {
        for (const auto& [name, place] : records) {
            SCOPED_TRACE(std::string(name) + (besideTheSave ? " beside the save" : ""));
            Clear();
            PlayTwice();
            create_directories(File("damaged/1"));
            Overwrite("damaged/1/save.db", "broken save");
            if (besideTheSave) remove(File("save.db"));
            const fs::path record = File(besideTheSave ? "notice" : "damaged/1/notice");
            place(record);
            AsThePlayer(mFolder.Path(), [&] {
                const auto start = [&] { return Open().Load() == PrefMap{{"gold", besideTheSave ? 1 : 2}}; };
                // Taken for the banner, but the game was killed before the banner was drawn.
                const bool told = start() && Notices::Take() == std::vector{Notice::SaveRestored};
                const bool toldAgain = start() && Shown() == std::vector{Notice::SaveRestored};
                _exit(told && toldAgain && start() && Notices::Take().empty() ? 0 : 1);
            });
            EXPECT_FALSE(exists(symlink_status(record)));
            EXPECT_EQ(ReadFile(File("damaged/1/save.db")), "broken save");
        }
    }
}

TEST_F(SaveFileTest, ACopyWhoseCountsDisagreeIsNotTrustedToBeAhead) {
    PlayTwice();
    std::string copy = ReadFile(File("last-good.db")).value();
    // The header's count, big-endian at byte 60, near the largest it can hold.
    copy.replace(60, 4, "\x7f\xff\xff\xd0");
    Overwrite("last-good.db", copy);

    {
        SaveFile save = Open();
        EXPECT_EQ(save.Load(), (PrefMap{{"gold", 2}}));
        for (int gold = 3; gold < 100; ++gold) ASSERT_TRUE(save.Commit({{"gold", gold}}));
    }
    EXPECT_THAT(Notices::Take(), IsEmpty());
    EXPECT_TRUE(ReadFile(File("damaged/1/last-good.db")) == copy);
    for (int start = 0; start < 2; ++start) EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 99}}));
    EXPECT_THAT(Notices::Take(), IsEmpty());
}

TEST_F(SaveFileTest, FilesCountedInTheirHeaderAloneAreStillCompared) {
    // As the files were before the count had a row of its own.
    const auto countInHeaderOnly = [&](const char* name, int commits) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(File(name).c_str(), &database), SQLITE_OK);
        const std::string sql = "DROP TABLE progress; PRAGMA user_version = " + std::to_string(commits);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    };
    PlayTwice();
    countInHeaderOnly("save.db", 31);
    countInHeaderOnly("last-good.db", 13);
    {
        SaveFile save = Open();
        EXPECT_EQ(save.Load(), (PrefMap{{"gold", 2}}));
        ASSERT_TRUE(save.Commit({{"gold", 3}}));
    }
    EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 3}}));
    EXPECT_THAT(Notices::Take(), IsEmpty());

    countInHeaderOnly("save.db", 5);
    countInHeaderOnly("last-good.db", 13);
    EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 3}}));
    EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveRestored));
}

TEST_F(SaveFileTest, ASaveThatCannotBeUsedIsTreatedAsDamaged) {
    namespace fs = std::filesystem;
    struct Obstacle {
        const char* name;
        void (*place)(const fs::path& save);
        // Where the save is shelved, and what it is there.
        const char* shelf;
        fs::file_type kept;
    };
    const Obstacle obstacles[] = {
        {"folder",
         [](const fs::path& save) {
             remove(save);
             create_directories(save / "inside");
             // Moving a folder changes its entry "..".
             permissions(save, fs::perms::all);
         },
         "damaged/1", fs::file_type::directory},
        {"link loop",
         [](const fs::path& save) {
             remove(save);
             create_symlink(save.filename(), save);
         },
         "damaged/1", fs::file_type::symlink},
        // That file is shelved first.
        {"file for the shelves",
         [](const fs::path& save) {
             // The journal would give all of its pages.
             fs::remove(save.string() + "-wal");
             std::ofstream(save) << "junk";
             std::ofstream(save.parent_path() / "damaged") << "a file";
         },
         "damaged/2", fs::file_type::regular},
        {"folder in the way of the new save",
         [](const fs::path& save) {
             fs::remove(save.string() + "-wal");
             std::ofstream(save) << "junk";
             const fs::path draft = save.string() + ".new";
             fs::create_directories(draft / "inside");
             permissions(draft, fs::perms::all);
         },
         "damaged/1", fs::file_type::regular},
        // Reading either would stall the start or fill the memory.
        {"journal that is a pipe",
         [](const fs::path& save) {
             const fs::path journal = save.string() + "-wal";
             remove(journal);
             ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0);
         },
         "damaged/1", fs::file_type::regular},
        {"journal that leads to a device",
         [](const fs::path& save) {
             const fs::path journal = save.string() + "-wal";
             remove(journal);
             create_symlink("/dev/zero", journal);
         },
         "damaged/1", fs::file_type::regular},
    };
    for (const auto& [name, place, shelf, kept] : obstacles) {
        SCOPED_TRACE(name);
        TemporaryFolder folder;
        // The killed session leaves its commit in the journal.
        InAnotherProcess([&] { _exit(SaveFile(folder.Path()).Commit({{"gold", 1}}) ? 0 : 1); });
        SaveFile{folder.Path()};
        place(folder.Path() / "save.db");
        remove(folder.Path() / "save.lock");
        AsThePlayer(folder.Path(), [&] {
            const bool restored = SaveFile(folder.Path()).Load() == PrefMap{{"gold", 1}};
            _exit(restored && Shown() == std::vector{Notice::SaveRestored} ? 0 : 1);
        });
        EXPECT_EQ(symlink_status(folder.Path() / shelf / "save.db").type(), kept);
        if (shelf != std::string_view("damaged/1")) {
            EXPECT_EQ(ReadFile(folder.Path() / "damaged/1/damaged"), "a file");
        }
        EXPECT_EQ(SaveFile(folder.Path()).Load(), (PrefMap{{"gold", 1}}));
        EXPECT_THAT(Notices::Take(), IsEmpty());
    }
}

TEST_F(SaveFileTest, ADamagedSaveThatCannotBeSetAsideStopsTheGameUntouched) {
    namespace fs = std::filesystem;
    PlayTwice();
    Overwrite("save.db", "broken save");
    create_directory(File("damaged"));
    permissions(File("damaged"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    remove(File("save.lock"));
    AsThePlayer(mFolder.Path(), [&] {
        try {
            SaveFile save = Open();
        } catch (const std::runtime_error& error) {
            _exit(std::string_view(error.what()).find("cannot be set aside in " + File("damaged").string()) ==
                  std::string_view::npos);
        }
        _exit(1);
    });
    EXPECT_EQ(ReadFile(File("save.db")), "broken save");
}

TEST_F(SaveFileTest, ASaveSetAsideWithItsJournalIsKeptWholeWhereverItsStartIsKilled) {
    PlayTwiceKilled();
    Overwrite("save.db-wal", std::string(file_size(File("save.db-wal")), 'G'));
    std::map<std::string, std::string> files;
    for (const char* name : {"save.db", "save.db-wal", "last-good.db"}) files[name] = ReadFile(File(name)).value();
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE(step);
        Clear();
        for (const auto& [name, bytes] : files) Overwrite(name, bytes);
        if (!KilledBeforeStep([this] { Open(); }, step)) break;

        EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
        EXPECT_THAT(Shown(), ElementsAre(Notice::SaveRestored));
        bool whole = false;
        for (const auto& shelf : std::filesystem::directory_iterator(File("damaged"))) {
            whole = whole || (ReadFile(shelf.path() / "save.db") == files["save.db"] &&
                              ReadFile(shelf.path() / "save.db-wal") == files["save.db-wal"]);
        }
        EXPECT_TRUE(whole);
    }
    // It made the lock, a shelf and its notice, and moved the save and its journal at least.
    EXPECT_GT(step, 5);
}

// Nothing is set aside to keep the notice with, and the save that the start makes is sound.
TEST_F(SaveFileTest, ANoticeForAMissingSaveOutlivesAKillAtEachStepOfItsStart) {
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        Clear();
        PlayTwice();
        remove(File("save.db"));
        // Else the start ended, before its banner was drawn.
        const bool killed = KilledBeforeStep([this] { Open(); }, step);

        EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
        EXPECT_THAT(Shown(), ElementsAre(Notice::SaveRestored));
        EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 1}}));
        EXPECT_THAT(Notices::Take(), IsEmpty());
        if (!killed) break;
    }
}

// Such a save is not damaged, and the player is told what stands in the way.
TEST_F(SaveFileTest, ASaveThatCannotBeWrittenWhereItIsStopsTheGameWithTheReason) {
    namespace fs = std::filesystem;
    struct Obstacle {
        const char* name;
        void (*place)(const fs::path& folder);
        const char* words;
        // Where the save is looked for, below the folder that cannot be written.
        const char* below = "";
    };
    const Obstacle obstacles[] = {
        {"folder without write access", [](const fs::path& folder) { remove(folder / "save.lock"); },
         "save.lock cannot be opened (Permission denied)"},
        // SQLite makes the journal as it opens the save.
        {"folder without write access that keeps its lock file",
         [](const fs::path& folder) {
             // The player's own files, which root would make somebody else's.
             if (geteuid() != 0) return;
             for (const auto& entry : fs::directory_iterator(folder)) {
                 ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
             }
         },
         "save.db cannot be written (Permission denied): its folder cannot take the journal."},
        {"read-only save in a folder without write access",
         [](const fs::path& folder) {
             permissions(folder / "save.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "save.db cannot be written (Permission denied)"},
        {"folder that cannot be made", [](const fs::path&) {}, "the folder cannot be made (Permission denied)",
         ".local/share/velloran"},
        {"folder below a file", [](const fs::path& folder) { std::ofstream(folder / "hostname") << "a file"; },
         "the folder cannot be made (Not a directory)", "hostname/velloran"},
    };
    for (const auto& [name, place, words, below] : obstacles) {
        SCOPED_TRACE(name);
        TemporaryFolder folder;
        ASSERT_TRUE(SaveFile(folder.Path()).Commit({{"gold", 1}}));
        place(folder.Path());
        const std::string save = ReadFile(folder.Path() / "save.db").value();
        // Readable by all, as a folder of the player that may not be written.
        permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        InAnotherProcess([&] {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
            ExitOnRefusal(folder.Path() / below, words);
        });
        permissions(folder.Path(), fs::perms::all);
        EXPECT_FALSE(exists(folder.Path() / "damaged"));
        EXPECT_EQ(ReadFile(folder.Path() / "save.db"), save);
    }
}

// Such a save is no sign of damage, and may have come further than its copy: it is left as it is, and nothing older is
// played.
TEST_F(SaveFileTest, ASaveOrJournalThatCannotBeWrittenStopsTheGameUntouchedWithTheReason) {
    namespace fs = std::filesystem;
    struct Obstacle {
        const char* name;
        // What cannot be written, in a folder that can.
        const char* file;
        // Else the session ahead of the copy is in the file itself.
        bool inTheJournal;
        std::string words;
    };
    const std::string save = File("save.db").string();
    const Obstacle obstacles[] = {
        {"read-only save", "save.db", false, "The save " + save + " cannot be written (Permission denied)."},
        {"read-only journal", "save.db-wal", true,
         "The save's journal " + save + "-wal cannot be written (Permission denied)."},
        // SQLite makes the journal as it opens the save.
        {"read-only folder", "", false,
         "The save " + save + " cannot be written (Permission denied): its folder cannot take the journal."},
        // The save could be played, but its copy could not be renewed, nor anything set aside.
        {"read-only folder that holds the journal", "", true,
         "The save " + save + " cannot be written (Permission denied): its folder cannot take its copy."},
    };
    for (const auto& [name, file, inTheJournal, words] : obstacles) {
        SCOPED_TRACE(name);
        permissions(mFolder.Path(), fs::perms::owner_all);
        Clear();
        if (inTheJournal) {
            PlayTwiceKilled();
        } else {
            PlayTwice();
        }
        const fs::path unwritable = File(file);
        const fs::perms before = status(unwritable).permissions();
        permissions(unwritable, before & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
        const auto held = Contents();
        AsThePlayer(mFolder.Path(), [&] { ExitOnRefusal(mFolder.Path(), words); });
        EXPECT_TRUE(Contents() == held);

        std::error_code moved;
        permissions(unwritable, before, moved);
        EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 2}}));
        EXPECT_THAT(Shown(), IsEmpty());
    }
}

TEST_F(SaveFileTest, ASaveOnAReadOnlyMountStopsTheGameWithTheReason) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can mount the save read-only.";
    ASSERT_TRUE(Open().Commit({{"gold", 1}}));
    const std::string save = ReadFile(File("save.db")).value();
    InAnotherProcess([&] {
        const std::string file = File("save.db").string();
        // In a world of mounts of its own, which ends with it.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            _exit(2);
        }
        ExitOnRefusal(mFolder.Path(), file + " cannot be written (Read-only file system)");
    });
    EXPECT_EQ(ReadFile(File("save.db")), save);
    // Nothing was set aside, so no shelf is left to be taken for one.
    EXPECT_FALSE(exists(File("damaged")));
}

TEST_F(SaveFileTest, WithoutAGoodCopyANewGameBeginsAndBothFilesAreKept) {
    PlayTwice();
    Overwrite("save.db", "broken save");
    Overwrite("last-good.db", "broken copy");

    EXPECT_THAT(Open().Load(), IsEmpty());
    EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveLost));
    EXPECT_EQ(ReadFile(File("damaged/1/save.db")), "broken save");
    EXPECT_EQ(ReadFile(File("damaged/2/last-good.db")), "broken copy");
}

TEST_F(SaveFileTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    PlayTwice();
    {
        std::optional<FullDisk> full(std::in_place);
        SaveFile save = Open();
        Prefs::Attach(&save);
        Prefs::SetInt("gold", Prefs::GetInt("gold") + 1);
        const bool committed = Prefs::Commit() || Prefs::Commit();
        full.reset();
        EXPECT_FALSE(committed);
        EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveFailing));

        Prefs::CommitIfDue(1);
        EXPECT_THAT(Notices::Take(), ElementsAre(Notice::SaveWorking));
        Prefs::Attach(nullptr);
    }
    EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 3}}));
}

TEST_F(SaveFileTest, ALockFileThatCannotBeWrittenStillGuardsTheSave) {
    namespace fs = std::filesystem;
    const std::pair<const char*, void (*)(const fs::path&)> obstacles[] = {
        {"folder", [](const fs::path& lock) { create_directory(lock); }},
        {"link loop", [](const fs::path& lock) { create_symlink(lock.filename(), lock); }},
        {"read-only file",
         [](const fs::path& lock) {
             std::ofstream{lock};
             permissions(lock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }},
    };
    for (const auto& [name, place] : obstacles) {
        SCOPED_TRACE(name);
        TemporaryFolder folder;
        ASSERT_TRUE(SaveFile(folder.Path()).Commit({{"gold", 1}}));
        remove(folder.Path() / "save.lock");
        place(folder.Path() / "save.lock");
        InAnotherProcess([&] {
            // As the player who owns the folder: root may write any file.
            if (geteuid() == 0) {
                for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
                    if (lchown(entry.path().c_str(), 65534, 65534) != 0) _exit(2);
                }
                if (chown(folder.Path().c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
                    _exit(2);
                }
            }
            SaveFile save(folder.Path());
            const bool played = save.Load() == PrefMap{{"gold", 1}} && Notices::Take().empty();
            bool refused = false;
            try {
                SaveFile second(folder.Path());
            } catch (const std::runtime_error& error) {
                refused = std::string_view(error.what()).find("already running") != std::string_view::npos;
            }
            _exit(played && refused ? 0 : 1);
        });
    }
}

// A backup tool, a synchronising program or a database browser may have it open as the game starts.
TEST_F(SaveFileTest, ASaveThatAnotherProgramHoldsIsLeftAloneAndTheStartRefused) {
    struct Hold {
        const char* name;
        const char* file;
        const char* statements;
        // As a start makes a save, before its first commit: a reader then shares the file without a conflict.
        bool unwritten;
    };
    const Hold holds[] = {
        {"read transaction on the save", "save.db", "BEGIN; SELECT count(*) FROM preferences", false},
        {"exclusive lock on the save", "save.db", "BEGIN EXCLUSIVE", false},
        {"exclusive lock on the copy", "last-good.db", "BEGIN EXCLUSIVE", false},
        {"read transaction on an unwritten save", "save.db", "BEGIN; SELECT count(*) FROM preferences", true},
    };
    for (const auto& [name, file, statements, unwritten] : holds) {
        SCOPED_TRACE(name);
        Clear();
        // Else the save is a session ahead of its copy.
        if (unwritten) {
            Open();
        } else {
            PlayTwice();
        }
        OtherProcess program(Holding(File(file), statements));
        ASSERT_TRUE(program.Taken());
        ExpectRefused(SaveInUse::By::OtherProgram, "Another program is using the save");
        EXPECT_TRUE(program.Release());
    }

    // One that lets go within a few seconds is waited for.
    Clear();
    PlayTwice();
    OtherProcess program(Holding(File("save.db"), "BEGIN EXCLUSIVE"));
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        program.Release();
    });
    EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 2}}));
    letGo.join();
    EXPECT_THAT(Notices::Take(), IsEmpty());
    EXPECT_FALSE(exists(File("damaged")));
}

// What it holds could be read, but its commits would fail while another program holds a read of it.
TEST_F(SaveFileTest, AProgramThatOpensTheSaveWhileTheGameHoldsItIsKeptOut) {
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"first start", [] {}},
        {"save made anew from its copy",
         [this] {
             PlayTwice();
             Overwrite("save.db", "broken save");
         }},
        {"save never committed to", [this] { Open(); }},
        {"save committed to", [this] { PlayTwice(); }},
    };
    for (const auto& [name, before] : starts) {
        SCOPED_TRACE(name);
        Clear();
        before();
        SaveFile save = Open();
        Notices::Take();
        OtherProcess program(Reading(File("save.db")));
        EXPECT_FALSE(program.Taken());
        EXPECT_TRUE(save.Commit({{"gold", 5}}));
        EXPECT_THAT(Notices::Take(), IsEmpty());
    }
}

// The lock file may be deleted while the game plays, but the save that it plays is still known to be in use.
TEST_F(SaveFileTest, ASaveThatARunningGameHoldsIsLeftAloneWithoutItsLockFile) {
    struct Game {
        const char* name;
        bool damaged;
        bool committed;
    };
    const Game games[] = {
        {"before its first commit", false, false},
        {"after a commit", false, true},
        {"on the save that its start made anew", true, false},
    };
    for (const auto& [name, damaged, committed] : games) {
        SCOPED_TRACE(name);
        Clear();
        PlayTwice();
        if (damaged) Overwrite("save.db", "broken save");
        std::optional<SaveFile> save;
        OtherProcess game(
            [&] {
                save.emplace(mFolder.Path());
                if (committed && !save->Commit({{"gold", 3}})) throw std::runtime_error("not committed");
            },
            [&] {
                if (!save->Commit({{"gold", 4}})) throw std::runtime_error("not committed");
                save.reset();
            });
        ASSERT_TRUE(game.Taken());
        remove(File("save.lock"));
        ExpectRefused(SaveInUse::By::Game, "already running");

        EXPECT_TRUE(game.Release());
        EXPECT_EQ(Open().Load(), (PrefMap{{"gold", 4}}));
        // Only what the game's own start set aside, which that game never told.
        EXPECT_EQ(exists(File("damaged/1")), damaged);
        EXPECT_FALSE(exists(File("damaged/2")));
        EXPECT_EQ(Shown(), damaged ? std::vector{Notice::SaveRestored} : std::vector<Notice>{});
    }
}

TEST_F(SaveFileTest, ASecondInstanceIsRefused) {
    const SaveFile first = Open();
    EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

TEST_F(SaveFileTest, AKilledWriterLeavesTheStateAfterAWholeFrame) {
    const auto stateAfter = [](int frame) {
        PrefMap state{{"frame", frame}, {"odd " + std::to_string(frame % 2), 1}};
        for (int i = 0; i < 20; ++i) state["key " + std::to_string(i)] = std::string(frame % 7 * 400, 'a' + frame % 26);
        return state;
    };
    const auto playForever = [&](int startedPipe) {
        SaveFile save = Open();
        Prefs::Attach(&save);
        for (int frame = Prefs::GetInt("frame") + 1; true; ++frame) {
            Prefs::DeleteAll();
            for (const auto& [key, value] : stateAfter(frame)) Prefs::Set(key, value);
            if (!Prefs::Commit()) _exit(1);
            close(startedPipe);
        }
    };

    RandomSource random(7);
    int lastFrame = 0;
    for (int round = 0; round < 30; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) playForever(started[1]);

        close(started[1]);
        // Every third writer is killed as it starts up; the others get to commit first.
        const bool committed = round % 3 != 2;
        if (char ignored; committed) {
            ASSERT_EQ(read(started[0], &ignored, 1), 0);
        }
        close(started[0]);
        usleep(random.Range(0, 15'000));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const PrefMap state = Open().Load();
        const int frame = std::get<int>(state.at("frame"));
        ASSERT_TRUE(state == stateAfter(frame)) << "round " << round;
        ASSERT_GE(frame, lastFrame + committed);
        ASSERT_THAT(Notices::Take(), IsEmpty());
        lastFrame = frame;
    }
}
