/*
 * Drives the application: one step advances the clocks, screen and scenes, then input, then the
 * phases with the timed calls and routines between them, and frees destroyed nodes last. Drawing
 * is separate and only reads out the scene. Pausing, quitting and resetting share one state with
 * the step.
 */
#include "engine/scene/Engine.h"

#include "engine/base/Immortal.h"
#include "engine/base/Prefs.h"
#include "engine/base/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace {

struct State {
    Event<> frameStarted;
    float unsteppedTime = 0;
    bool paused = false;
    bool quitting = false;
};

State& TheState() {
    return Immortal<State>();
}

void RunFixedSteps(Scheduler& scheduler) {
    float& time = TheState().unsteppedTime;
    // Time short of a step is carried over: with steps of 0.02, a gathered 0.05 runs two and
    // leaves 0.01.
    for (time += Time::Delta(); time >= Time::kFixedStep; time -= Time::kFixedStep) {
        scheduler.RunPhase(Phase::FixedUpdate);
        scheduler.ResumeRoutines(Routine::Wait::FixedStep);
    }
}

void FreeTheDead() {
    Scheduler::Get().Sweep();
    Node::FreeDestroyed();
}

void TellActiveComponents(const std::function<void(Component&)>& tell) {
    for (Node* node : Node::Root().Subtree()) {
        // Size and activity are checked anew each round, since a callback may change either.
        for (size_t i = 0; i < node->Components().size() && node->IsActiveInTree(); ++i) tell(*node->Components()[i]);
    }
}

}  // namespace

void Engine::Step(float realSeconds) {
    Scheduler& scheduler = Scheduler::Get();
    Time::Advance(realSeconds);
    Screen::Refresh();
    Scenes::Advance();
    // Starts run here for what the scene change brought, and again after the phases for what the
    // frame itself made.
    scheduler.RunStarts();
    FrameStarted()();

    Input::BeginFrame();
    PointerRouter::Dispatch();
    RunFixedSteps(scheduler);
    scheduler.RunPhase(Phase::Update);
    scheduler.RunDueCalls();
    scheduler.ResumeRoutines(Routine::Wait::Frame);
    scheduler.RunPhase(Phase::Animate);
    scheduler.RunPhase(Phase::LateUpdate);
    scheduler.RunStarts();
    scheduler.ResumeRoutines(Routine::Wait::EndOfFrame);

    FreeTheDead();
    // Goes by real time, so the game's time scale does not affect it.
    Prefs::CommitIfDue(realSeconds);
}

void Engine::Draw() {
    if (Graphics* graphics = TheHost().graphics) graphics->Draw(Renderer::Background(), Renderer::BuildFrame());
}

void Engine::SetPaused(bool paused) {
    // Repeating the current state tells no one.
    if (std::exchange(TheState().paused, paused) == paused) return;
    if (paused) Input::CancelFingers();
    TellActiveComponents([paused](Component& component) { component.OnApplicationPause(paused); });
    // Follows the callbacks, so that what they store is committed too.
    if (paused) Prefs::Commit();
}

bool Engine::IsPaused() {
    return TheState().paused;
}

void Engine::Quit() {
    // Set first, so that a callback which calls `Quit` again returns at once.
    if (std::exchange(TheState().quitting, true)) return;
    TellActiveComponents([](Component& component) { component.OnApplicationQuit(); });
    Prefs::Commit();
    Scenes::UnloadEverything();
    FreeTheDead();
}

void Engine::Reset() {
    // Cleared before the unloading, so that hooks run by it see an ordinary change of scene.
    TheState().quitting = false;
    Scenes::UnloadEverything();
    FreeTheDead();
    Scheduler::Get().Clear();
    Input::Reset();
    Time::Reset();
    TheState().unsteppedTime = 0;
    TheState().paused = false;
}

bool Engine::IsQuitting() {
    return TheState().quitting;
}

void Engine::RequestQuit() {
    TheHost().quitRequested = true;
}

Event<>& Engine::FrameStarted() {
    return TheState().frameStarted;
}
