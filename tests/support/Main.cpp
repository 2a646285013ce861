#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "engine/scene/Engine.h"
#include "platform/Files.h"
#include "platform/Notices.h"
#include "platform/Reporting.h"
#include "platform/Settings.h"
#include "platform/UserFolders.h"
#include "tests/support/Folders.h"

extern char** environ;

std::filesystem::path SourceFolder() {
    return SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return BUILD_DIR;
}

namespace {

// What of the process a test may change but must give back, read before and after each test.
struct ProcessState {
    std::map<std::string, std::string> environment;
    std::filesystem::path folder;
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path userFolder;
    std::map<int, struct sigaction> signals;
    std::map<int, rlimit> limits;
    mode_t mask = 0;

    static ProcessState Read() {
        ProcessState state;
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view text(*entry);
            const size_t equals = text.find('=');
            state.environment.emplace(text.substr(0, equals), equals == text.npos ? "" : text.substr(equals + 1));
        }
        state.folder = std::filesystem::current_path();
        state.assetRoots = Assets::Roots();
        state.userFolder = UserFolders::Data();
        for (int signal = 1; signal < SIGRTMIN; ++signal) sigaction(signal, nullptr, &state.signals[signal]);
        for (const int resource : {RLIMIT_FSIZE, RLIMIT_NOFILE, RLIMIT_CORE, RLIMIT_STACK, RLIMIT_AS}) {
            getrlimit(resource, &state.limits[resource]);
        }
        state.mask = umask(0);
        umask(state.mask);
        return state;
    }

    // The differences from an earlier state, which is then put back.
    std::vector<std::string> Restore(const ProcessState& before) const {
        std::vector<std::string> found;
        for (const auto& [name, value] : environment) {
            const auto was = before.environment.find(name);
            if (was == before.environment.end()) {
                found.push_back(fmt::format("the environment variable {}={}", name, value));
                unsetenv(name.c_str());
            } else if (was->second != value) {
                found.push_back(fmt::format("the environment variable {}={}, not {}", name, value, was->second));
            }
        }
        for (const auto& [name, value] : before.environment) {
            if (!environment.contains(name)) found.push_back("no environment variable " + name);
            setenv(name.c_str(), value.c_str(), 1);
        }
        if (folder != before.folder) {
            found.push_back("the current folder " + folder.string());
            std::filesystem::current_path(before.folder);
        }
        if (assetRoots != before.assetRoots) {
            std::vector<std::string> roots;
            for (const std::filesystem::path& root : assetRoots) roots.push_back(root.string());
            found.push_back(fmt::format("the asset roots {}", fmt::join(roots, ", ")));
            Assets::SetRoots(before.assetRoots);
        }
        if (userFolder != before.userFolder) {
            found.push_back("the user folders in " + userFolder.string());
            UserFolders::UseRoot(before.userFolder);
        }
        for (const auto& [signal, action] : before.signals) {
            if (signals.at(signal).sa_handler != action.sa_handler) {
                found.push_back(fmt::format("another handler of signal {}", strsignal(signal)));
                sigaction(signal, &action, nullptr);
            }
        }
        for (const auto& [resource, limit] : before.limits) {
            const rlimit now = limits.at(resource);
            if (now.rlim_cur != limit.rlim_cur || now.rlim_max != limit.rlim_max) {
                found.push_back(fmt::format("another limit of resource {}", resource));
                setrlimit(resource, &limit);
            }
        }
        if (mask != before.mask) {
            found.push_back(fmt::format("the file mode mask {:o}", mask));
            umask(before.mask);
        }
        return found;
    }
};

// Ends the run of the engine and forgets the preferences, the analytics events, the notices that no banner took, the
// settings and a silenced log, as a new application would find them, since a test may stop a game anywhere.
std::vector<std::string> EndTheRun() {
    Engine::Reset();
    Prefs::Attach(nullptr);
    Prefs::DeleteAll();
    Prefs::Commit();
    Analytics::TakeEvents();
    Notices::Take();
    Settings::UseDefaults();
    SetLoggingEnabled(true);
    std::vector<std::string> found;
    if (const auto problems = TakeProblems(); !problems.empty()) {
        found.push_back(fmt::format("problems that nobody took: {}", fmt::join(problems, "; ")));
    }
    return found;
}

// Fails the test that leaves behind what a later one would meet, and puts the process back as it was, so that a test
// is the same alone, among all the others in one process and in any order.
class LeftBehind : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        // The files of one test are not those of another, as they would be in processes of their own.
        mUserFolder.emplace();
        UserFolders::UseRoot(mUserFolder->Path());
        mBefore = ProcessState::Read();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        std::vector<std::string> found = EndTheRun();
        for (std::string& difference : ProcessState::Read().Restore(mBefore)) found.push_back(std::move(difference));
        if (!found.empty()) ADD_FAILURE() << "The test left " << fmt::format("{}", fmt::join(found, "\n  and "));
        mUserFolder.reset();
    }

private:
    std::optional<TemporaryFolder> mUserFolder;
    ProcessState mBefore;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Assets::SetRoots({SourceFolder() / "tests/fixtures", BuildFolder() / "assets"});
    testing::UnitTest::GetInstance()->listeners().Append(new LeftBehind);
    return RUN_ALL_TESTS();
}
