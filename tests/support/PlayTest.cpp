/*
 * Plays the game through a Driver and finds targets and labels on the screen by the end of their
 * paths. The constructor makes the driver; whatever changes its options closes it and makes
 * another, which works only until the game has started. A step that cannot be taken throws from
 * GiveUp with a report of the screen. Finish quits the game and expects no problems, both after a
 * test and at the end of the child process in which EarlierRun plays.
 */
#include "tests/support/PlayTest.h"

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <utility>

#include "engine/base/Assets.h"
#include "engine/base/Logging.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "platform/Reporting.h"
#include "tests/support/Folders.h"
#include "tools/driver/Commands.h"

namespace {

// "cell" stands for any of "cell[0]", "cell[1]" and so on.
bool IsLevel(std::string_view level, std::string_view name) {
    // "cell[2]" is cut to "cell"; a level without a bracket stays whole, since find then gives
    // npos. A name that has an index itself matches only that index.
    return level == name || level.substr(0, level.find('[')) == name;
}

// The last levels must match; from there the walk goes up the path and drops each wanted level
// when it is met, passing over others. For "ShopPopup/list/cell[2]/price" the name
// "ShopPopup/price" fits: price is met first, cell[2] and list are skipped, and ShopPopup empties
// the list.
bool IsNamed(std::string_view path, std::string_view name) {
    const auto levels = Split(path, '/');
    auto wanted = Split(name, '/');
    if (!IsLevel(levels.back(), wanted.back())) return false;
    for (auto level = levels.rbegin(); level != levels.rend() && !wanted.empty(); ++level) {
        if (IsLevel(*level, wanted.back())) wanted.pop_back();
    }
    return wanted.empty();
}

// Throws instead of recording a failure, so that helpers which must return a value can end the
// test too.
[[noreturn]] void GiveUp(std::string_view reason) {
    std::string report =
        fmt::format("{}\nScene {}, popups {}", reason, Scenes::Current(), fmt::join(GameFacts::Popups(), " "));
    for (const SeenTarget& target : ReachableTargets()) {
        report += fmt::format("\n  target {} ({})", target.path, target.handler);
    }
    for (const SeenLabel& label : VisibleLabels()) report += fmt::format("\n  label {}: {}", label.path, label.text);
    throw std::runtime_error(report);
}

}  // namespace

PlayTest::PlayTest() {
    mOptions.dataDir = mFolder.Path();
    mDriver.emplace(mOptions);
}

void PlayTest::TearDown() {
    Finish();
}

void PlayTest::Finish() {
    // Quitting comes first, so that problems reported while the game shuts down count as well.
    // Taking them also empties the list, which the listener in Main.cpp would otherwise report
    // again.
    Game().Quit();
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

void PlayTest::CloseDriver() {
    if (Game().HasStarted()) throw std::logic_error("This has to come before the game is started.");
    Game().Quit();
    // The next driver goes on from the time this one had reached, so the clock is read before the
    // driver goes.
    mOptions.clock = WallClock::Now();
    mDriver.reset();
}

void PlayTest::LoadSave(const std::string& name) {
    const auto script = ReadFile(SourceFolder() / "tests/play/saves" / (name + ".txt"));
    if (!script) throw std::runtime_error("There is no save " + name);
    Script(*script);
}

std::string PlayTest::Script(const std::string& commands) {
    std::istringstream script(commands);
    std::ostringstream answers;
    if (!RunScript(Game(), script, answers)) GiveUp("A command failed:\n" + answers.str());
    return answers.str();
}

// The child inherits the options and plays on the same data folder, which carries the save over.
// Its clock lives in its own memory and comes back as ticks in a file there.
void PlayTest::EarlierRun(const std::function<void()>& play) {
    const std::filesystem::path clockFile = DataFolder() / "clock";
    CloseDriver();
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            mDriver.emplace(mOptions);
            play();
            Finish();
            WriteFileAtomically(clockFile, std::to_string(WallClock::Now().Ticks()));
        } catch (const std::exception& error) {
            // Let out of here, the exception would reach GoogleTest inside the child, which would
            // then run the remaining tests a second time.
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        // Leaves without running destructors or exit handlers, since the temporary folder still
        // belongs to the parent. The exit code is 0 only if nothing has failed.
        _exit(HasFailure());
    }

    // Stays -1, and so counts as a failed run, if waitpid cannot fill it in.
    int status = -1;
    waitpid(child, &status, 0);
    if (status == 0) mOptions.clock = DateTime(ParseInt64(ReadFile(clockFile).value()).value());
    // Made even after a failed run, because TearDown follows the exception below and uses the
    // driver.
    mDriver.emplace(mOptions);
    if (status != 0) throw std::runtime_error("The earlier run failed.");
}

void PlayTest::UseScreenSize(IVec2 size) {
    CloseDriver();
    mOptions.size = size;
    mDriver.emplace(mOptions);
}

void PlayTest::UseDataFolder(const std::filesystem::path& folder) {
    CloseDriver();
    mOptions.dataDir = folder;
    mDriver.emplace(mOptions);
}

void PlayTest::UseAssets(const std::filesystem::path& folder) {
    CloseDriver();
    mOptions.assets = folder;
    mDriver.emplace(mOptions);
}

void PlayTest::EnterGame() {
    Start();
    Tap("SceneLoad");
    WaitUntil([this] { return Scene() != "Title"; });
    // The story ignores taps while it fades.
    for (int tries = 0; tries < kPatience && Scene() != "Game"; ++tries) {
        Tap("Click_SkipBtn");
        // Asks the driver directly, as running out of time here only means another tap, while the
        // test's own WaitUntil would give up.
        Game().WaitUntil([this] { return Scene() == "Game"; }, 1.5);
    }
    if (Scene() != "Game") GiveUp("The game scene was not reached.");
}

void PlayTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    if (!Game().WaitUntil(condition, seconds)) GiveUp(fmt::format("Waited {} s in vain.", seconds));
}

void PlayTest::StayAway(TimeSpan span) {
    Game().Pause();
    Wait(span.TotalSeconds());
    Game().Resume();
}

void PlayTest::Tap(const std::string& name) {
    std::vector<SeenTarget> found;
    // Each look fills the list anew, so the messages below count what the last look found.
    const auto isThere = [&] { return (found = Targets(name)).size() == 1; };
    if (!Game().WaitUntil(isThere, kPatience)) GiveUp(fmt::format("{} targets are named {}.", found.size(), name));

    // Something that never stops moving is tapped on the move.
    constexpr double kLongestSlide = 1;
    // Holds the rectangle of the previous look. It starts empty and equals no rectangle, so at
    // least two looks are needed before a target counts as still.
    std::optional<Rect> before;
    Game().WaitUntil([&] { return isThere() && std::exchange(before, found[0].rect) == found[0].rect; }, kLongestSlide);
    if (found.size() != 1) GiveUp(fmt::format("{} has gone before it could be tapped.", name));
    Tap(found[0].point);
}

void PlayTest::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move, so that a drag of zero seconds still arrives; the last step has a
    // fraction of 1 and lands on the end point.
    const int steps = std::max(1, ToInt(seconds * Driver::kFramesPerSecond));
    Game().Press(from);
    for (int step = 1; step <= steps; ++step) Game().Move(Lerp(from, to, static_cast<float>(step) / steps));
    Game().Release();
}

std::vector<SeenTarget> PlayTest::Targets(const std::string& name) const {
    std::vector<SeenTarget> targets = ReachableTargets();
    std::erase_if(targets, [&](const SeenTarget& target) {
        // The handler is tried as one more level, because the last level of a name must match the
        // last of the path. A node "bottom/slot[0]" with the handler "Click_Buy" is thus found as
        // "bottom/Click_Buy".
        return !IsNamed(target.path, name) && !IsNamed(target.path + '/' + target.handler, name);
    });
    return targets;
}

// Looks once and does not wait, unlike Tap, so a label still to come needs a WaitUntil before.
std::string PlayTest::Text(const std::string& name) const {
    const std::vector<std::string> texts = Texts(name);
    if (texts.size() != 1) GiveUp(fmt::format("{} visible labels are named {}.", texts.size(), name));
    return texts.front();
}

std::vector<std::string> PlayTest::Texts(const std::string& name) const {
    std::vector<std::string> texts;
    for (const SeenLabel& label : VisibleLabels()) {
        if (IsNamed(label.path, name)) texts.push_back(label.text);
    }
    return texts;
}

bool PlayTest::Shows(std::string_view words) const {
    return std::ranges::any_of(VisibleLabels(),
                               [&](const SeenLabel& label) { return label.text.find(words) != std::string::npos; });
}

std::string PlayTest::Scene() const {
    return Scenes::Current();
}

std::vector<std::string> PlayTest::Events() {
    return Analytics::TakeEvents();
}

std::filesystem::path PlayTest::Shot(const std::string& name) {
    const std::filesystem::path file = BuildFolder() / "shots" / (name + ".png");
    create_directories(file.parent_path());
    Game().Shot(file);
    return file;
}
