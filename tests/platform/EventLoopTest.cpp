/*
 * Runs the real event loop without a display and feeds it made-up SDL events, then reads the save
 * back to see what the game made of them. Each test lists its steps as functions, and a callback
 * on the start of a frame runs them a few frames apart, so a step checks what the one before it
 * caused. The last step raises a signal, which has to end the loop.
 */
#include "platform/EventLoop.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/Application.h"
#include "platform/UserFolders.h"
#include "tests/support/Environment.h"

namespace {

// SDL copies the event into its queue, so the address of this parameter need not outlive the call.
void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

// Press and release are queued together, before the loop can handle either, so a tap has to
// survive both arriving at once.
void Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
    Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .state = SDL_RELEASED, .x = x, .y = y}});
}

// Finger positions are fractions of the window, while the mouse counts pixels: in a window 284
// high, 0.768 is the row 218 that `Click` is given.
void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    Push({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
}

void WindowEvent(Uint8 what) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

}  // namespace

// The signals by which the desktop, or a terminal that is closed, asks the game to end.
class EventLoopSignal : public testing::TestWithParam<int> {};

TEST_P(EventLoopSignal, TurnsTheDesktopsEventsIntoTapsPausesAndAQuit) {
    // SDL reads both variables when it starts video and audio, so they must be set before the
    // window and the speaker are opened.
    const EnvironmentVariable video("SDL_VIDEODRIVER", "offscreen");
    const EnvironmentVariable audio("SDL_AUDIODRIVER", "dummy");
    // As under nohup, whatever runs the tests may ignore hang-ups. They are given back as they were.
    struct HangUps {
        void (*was)(int) = std::signal(SIGHUP, SIG_DFL);
        ~HangUps() { std::signal(SIGHUP, was); }
    } const hangUps;
    const std::function<void()> steps[] = {
        [] { Click(80, 218); },
        [] { Click(80, 218, SDL_BUTTON_RIGHT); },
        [] { Push({.motion = {.type = SDL_MOUSEMOTION, .x = 80, .y = 218}}); },
        [] {
            // The left click has been released by now, and neither the right button nor bare
            // motion may count as a touch.
            EXPECT_TRUE(Input::Touches().empty());
            Finger(SDL_FINGERDOWN, 901, 0.01f, 0.99f);
            Finger(SDL_FINGERDOWN, 77, 0.5f, 0.768f);
        },
        [] {
            EXPECT_EQ(Input::Touches().size(), 2u);
            Finger(SDL_FINGERUP, 77, 0.5f, 0.768f);
        },
        [] { WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); },
        [] {
            // Losing the focus alone must not pause the game; only minimising it does, in the next
            // lines.
            EXPECT_FALSE(Prefs::HasKey("life"));
            WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            WindowEvent(SDL_WINDOWEVENT_RESTORED);
        },
        [signal = GetParam()] { std::raise(signal); },
    };
    constexpr int kFramesAStep = 4;
    // The steps end with the test.
    const Object stepper;
    // With 4 frames a step, step 0 runs at frame 1, step 1 at frame 5 and step 7 at frame 29. The
    // frames between let the loop and the scene act on the events, and past the last step nothing
    // runs.
    Engine::FrameStarted().Add(&stepper, [&] {
        const size_t step = Time::Frame() / kFramesAStep;
        if (Time::Frame() % kFramesAStep == 1 && step < std::size(steps)) steps[step]();
    });

    {
        // The inner block destroys the application, and with it the save it holds, before the save
        // is opened again below; a save still held would refuse that start.
        auto window = Window::Open(IVec2(160, 284));
        Application application(std::make_unique<SaveFile>(UserFolders::Data()), std::move(window), Speaker::Open());
        Scenes::Load("Showcase");
        RunEventLoop(application);
        EXPECT_TRUE(application.Quit());
    }
    // The two taps are the left click and finger 77, lifted while finger 901 was still down.
    EXPECT_EQ(SaveFile(UserFolders::Data()).Load(), (PrefMap{{"life", "pause;resume;quit;"}, {"taps", 2}}));
}

// The abbreviated names, TERM and HUP, give each case a readable name with only the characters
// that a test name may have.
INSTANTIATE_TEST_SUITE_P(Signals, EventLoopSignal, testing::Values(SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

TEST(EventLoop, SwitchesThePlayersWindowToTheFullScreenAndBackAndKeepsThatWithItsPlace) {
    const EnvironmentVariable video("SDL_VIDEODRIVER", "offscreen");
    const EnvironmentVariable audio("SDL_AUDIODRIVER", "dummy");
    // This temporary save is gone at the end of the statement, so the application can open the
    // same folder afterwards.
    SaveFile(UserFolders::Data()).Commit({{"WindowPlace", "30/40/300/500"}, {"FullScreenOn", 1}});
    const auto press = [](SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        Push(
            {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {.sym = key, .mod = mod}}});
        Push({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = key, .mod = mod}}});
    };
    Window* window = nullptr;
    IVec2 display;
    const auto stored = [] {
        return fmt::format("{} {}", Prefs::GetString("WindowPlace"), Prefs::GetInt("FullScreenOn"));
    };
    const std::function<void()> steps[] = {
        [&] {
            EXPECT_EQ(window->ScreenSize(), display);
            press(SDLK_F11);
        },
        [&] {
            // Leaving the full screen brings back the size from the stored place, whose last two
            // numbers are width and height.
            EXPECT_EQ(window->ScreenSize(), IVec2(300, 500));
            EXPECT_EQ(stored(), "30/40/300/500 0");
            // As a player's drag would.
            SDL_SetWindowSize(SDL_GetWindowFromID(1), 320, 560);
        },
        [&] {
            EXPECT_EQ(stored(), "30/40/320/560 0");
            press(SDLK_RETURN, KMOD_LALT);
        },
        [&] {
            EXPECT_EQ(window->ScreenSize(), display);
            // The place keeps the size of the window, 320 by 560, not that of the display it now
            // fills.
            EXPECT_EQ(stored(), "30/40/320/560 1");
            // Return without Alt, and the repeats of a held F11, must not switch anything.
            press(SDLK_RETURN);
            press(SDLK_F11, KMOD_NONE, /*repeat=*/1);
        },
        [&] {
            EXPECT_EQ(window->ScreenSize(), display);
            std::raise(SIGTERM);
        },
    };
    constexpr int kFramesAStep = 4;
    // Declared after the steps and the variables they refer to, so it is destroyed before them.
    const Object stepper;
    Engine::FrameStarted().Add(&stepper, [&] {
        const size_t step = Time::Frame() / kFramesAStep;
        if (Time::Frame() % kFramesAStep == 1 && step < std::size(steps)) steps[step]();
    });

    {
        auto opened = Window::Open();
        // Moving the owning pointer into the application leaves the window where it is, so this
        // plain pointer holds while the loop runs.
        window = opened.get();
        SDL_Rect bounds;
        // SDL knows its displays only once video has started, so this has to follow
        // `Window::Open`.
        SDL_GetDisplayBounds(0, &bounds);
        display = {bounds.w, bounds.h};
        Application application(std::make_unique<SaveFile>(UserFolders::Data()), std::move(opened), Speaker::Open());
        Scenes::Load("Showcase");
        RunEventLoop(application);
        EXPECT_TRUE(application.Quit());
    }
    const PrefMap saved = SaveFile(UserFolders::Data()).Load();
    EXPECT_EQ(saved.at("WindowPlace"), PrefValue("30/40/320/560"));
    EXPECT_EQ(saved.at("FullScreenOn"), PrefValue(1));
}
