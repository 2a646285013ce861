/*
 * Sets up an Application with a silent speaker and moves it on frame by frame. Input calls go
 * through Feed, which hands over the input, runs one frame and gathers what would be drawn;
 * waiting repeats RunFrame. The stage goes from Ready through Running to Over and never back, and
 * it decides which calls are refused. Game code runs inside Guarded at each step, pause, resume
 * and quit, so an error there ends the game before it reaches the caller.
 */
#include "tools/driver/Driver.h"

#include <stdexcept>
#include <utility>

#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "foundation/tables/GameTables.h"
#include "platform/Application.h"
#include "platform/UserFolders.h"
#include "platform/devices/SilentSpeaker.h"
#include "platform/online/RewardedAd.h"
#include "tools/driver/Inspection.h"
#include "ui/AppLifecycle.h"
#include "ui/localisation/LangPack.h"

namespace {

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1, and 0.005 s is none.
int64_t FramesIn(double seconds) {
    return ToInt64(std::round(seconds * Driver::kFramesPerSecond));
}

// A frame is no whole number of ticks, so the clock is moved by differences of these.
TimeSpan SpanOf(int64_t frames) {
    // Multiplying before dividing rounds the total once, so 60 frames come to exactly one second
    // however the single frames were rounded.
    return TimeSpan(frames * TimeSpan::kTicksPerSecond / Driver::kFramesPerSecond);
}

// Texts are set only when they are about to be drawn, and only then are their problems found.
void LookForProblems() {
    for (const Camera* camera : Camera::All()) Renderer::Gather(*camera);
}

}  // namespace

// Has to be the first member with a state to restore: it is built before the constructor's body
// prepares the launch, and destroyed after the application, also when that body throws.
Driver::Surroundings::Surroundings() : assetRoots(Assets::Roots()), userFolder(UserFolders::Data()) {}

Driver::Surroundings::~Surroundings() {
    Assets::SetRoots(std::move(assetRoots));
    UserFolders::UseRoot(userFolder);
}

Driver::Driver(const Options& options) : mShow(options.show) {
    PrepareLaunch(options);
    if (!options.assets.empty()) GameTables::CheckReplacements(options.assets);
    WallClock::Set(options.clock);
    GameRandom() = RandomSource(options.seed);
    AdNetwork::SetEnding(AdEnding::Reward);

    // Needs the user folder that PrepareLaunch has chosen above.
    auto save = std::make_unique<SaveFile>(UserFolders::Data());
    auto window = options.show ? Window::Open(options.size) : Window::Offscreen(options.size);
    auto speaker = std::make_unique<SilentSpeaker>();
    // Taken before the move below, which leaves the local pointer null.
    mSpeaker = speaker.get();
    mApplication = std::make_unique<Application>(std::move(save), std::move(window), std::move(speaker));
    // The same options and commands give the same run, also after another run in this process.
    AppLifecycle::StartAnew();
    mApplication->Banner().SetTranslator([](std::string_view key) { return LangPack::Get(key); });
    Screen::Refresh();
}

// Defined here because the header only declares Application, and unique_ptr needs the whole type
// to delete it.
Driver::~Driver() = default;

void Driver::Start(std::string scene) {
    if (HasStarted()) throw std::runtime_error("the game has been started before");
    // Set before Feed, which refuses a game that has not started.
    mStage = Stage::Running;
    Feed([&] { Scenes::Load(scene.empty() ? Application::kFirstScene : std::move(scene)); });
}

void Driver::Wait(double seconds) {
    // Without running frames only the clock moves, by the time given and not by whole frames.
    if (!HasStarted() || Engine::IsPaused()) return WallClock::Advance(TimeSpan::FromSeconds(seconds));
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    RequireAwake();
    // Asked before the first frame, so a condition that already holds costs no time.
    bool holds = condition();
    for (int64_t left = FramesIn(seconds); left > 0 && !holds && !HasQuit(); --left) {
        RunFrame();
        holds = condition();
    }
    LookForProblems();
    return holds;
}

// Takes two frames, one with the finger down and one after it is lifted. If the first ends the
// game, the release is left out, as Feed would throw.
void Driver::Tap(Vec2 point) {
    Press(point);
    if (!HasQuit()) Release();
}

void Driver::Tap(const std::string& path) {
    const std::vector<SeenTarget> targets = ReachableTargets();
    const auto target = std::ranges::find(targets, path, &SeenTarget::path);
    if (target == targets.end()) throw std::runtime_error("no tap can reach " + path);
    // Uses the point that a probe has reached, since the middle of the target may be covered.
    Tap(target->point);
}

void Driver::Press(Vec2 point, int finger) {
    Feed([&] { Input::PressFinger(finger, point); });
}

void Driver::Move(Vec2 point, int finger) {
    Feed([&] { Input::MoveFinger(finger, point); });
}

void Driver::Release(int finger) {
    Feed([&] { Input::ReleaseFinger(finger); });
}

void Driver::TurnWheel(Vec2 point, float notches) {
    Feed([&] { Input::TurnWheel(notches, point); });
}

void Driver::PressBack() {
    Feed([] { Input::SetKey(Key::Back, true); });
    // Lifted without a frame of its own, so pressing back takes one frame.
    Input::SetKey(Key::Back, false);
}

void Driver::Pause() {
    RequireRunning();
    Guarded([this] { mApplication->SetPaused(true); });
}

void Driver::Resume() {
    // Not RequireAwake, which would refuse the paused game that this is for.
    RequireRunning();
    Guarded([this] { mApplication->SetPaused(false); });
}

void Driver::Quit() {
    // The stage is over before any saving starts, so a second call returns at once, even after a
    // failed save. The old stage picks the way to save: a game that never started has only its
    // preferences to commit.
    const Stage stage = std::exchange(mStage, Stage::Over);
    if (stage == Stage::Over) return;
    bool saved = false;
    Guarded([&] { saved = stage == Stage::Running ? mApplication->Quit() : Prefs::Commit(); });
    if (!saved) throw std::runtime_error("the preferences could not be saved");
}

void Driver::Draw() {
    mApplication->Draw();
    mApplication->GetWindow().Present();
}

void Driver::WaitUntilDrawn() {
    mApplication->GetWindow().WaitUntilDrawn();
}

void Driver::Shot(const std::filesystem::path& file) {
    // Drawn afresh, because without mShow frames run undrawn. No game time passes.
    mApplication->Draw();
    mApplication->GetWindow().SavePng(file);
}

std::vector<std::string> Driver::TakeSounds() {
    return mSpeaker->TakePlayed();
}

std::string Driver::NoticeText() const {
    return mApplication->Banner().Text();
}

Rect Driver::NoticeBox() const {
    return mApplication->Banner().Box();
}

void Driver::RequireRunning() const {
    if (!HasStarted()) throw std::runtime_error("the game has not been started");
    if (HasQuit()) throw std::runtime_error("the game has ended");
}

void Driver::RequireAwake() const {
    RequireRunning();
    if (Engine::IsPaused()) throw std::runtime_error("the game is paused");
}

void Driver::Feed(const std::function<void()>& input) {
    // Checked first, so that a refused call leaves no input behind for a later frame.
    RequireAwake();
    input();
    RunFrame();
    LookForProblems();
}

void Driver::RunFrame() {
    // The clock moves before the step, so the game sees the time at the end of this frame.
    WallClock::Advance(SpanOf(mFrames + 1) - SpanOf(mFrames));
    ++mFrames;
    Guarded([this] { mApplication->Step(1.0f / kFramesPerSecond); });
    if (mShow) {
        mApplication->Draw();
        mApplication->GetWindow().Present();
    }
    if (TheHost().quitRequested) Quit();
}

void Driver::Guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        // Set first, so that a later Quit does nothing and cannot write over what is saved here.
        mStage = Stage::Over;
        mApplication->SaveAfterError();
        throw;
    }
}
