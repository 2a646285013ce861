/*
 * Drives the whole game from one loop: it empties SDL's event queue, then either runs a frame or,
 * while the engine is paused, naps until something happens. The handlers turn mouse, touch and key
 * events into calls to Input, and window events into pausing and into notes of the window's place.
 * Mouse and touch points are both scaled to the window's picture first, so that Input sees one
 * kind of coordinate.
 */
#include "platform/EventLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/online/LocalNotifications.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMouseFinger = 0;
constexpr int kPausedNapMilliseconds = 500;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_z: return Key::Z;
        case SDLK_x: return Key::X;
        default: return std::nullopt;
    }
}

// F11, or Alt with either Enter.
bool IsFullScreenKey(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

class EventLoop {
public:
    explicit EventLoop(Application& application) : mApplication(application), mWindow(application.GetWindow()) {
        // Otherwise SDL would also report each touch as a mouse event, and one tap would press
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // An input method would swallow the keys.
        SDL_StopTextInput();
        // The functions capture nothing, so the backend may outlive this object.
        Desktop::SetBackend({.openLink = [](const std::string& link) { return SDL_OpenURL(link.c_str()) == 0; },
                             .copyText = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
        mWindow.ShowWhereItWas();
    }

    void Run() {
        while (true) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            // Checked after the queue is empty, so a quit event ends the loop without another
            // frame.
            if (TheHost().quitRequested) return;
            Engine::IsPaused() ? Nap() : RunFrame();
        }
    }

private:
    void RunFrame() {
        const Clock::time_point now = Clock::now();
        // The exchange stores this frame's start and yields the previous one, so the step is the
        // time from start to start.
        mApplication.Step(std::chrono::duration<float>(now - std::exchange(mLastFrame, now)).count());
        mApplication.Draw();
        mWindow.Present();
        mWindow.KeepScreenAwake(TheHost().keepScreenAwake);

        // The lower bound of 1 prevents a division by zero.
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(TheHost().targetFrameRate, 1);
        // Counting from the last deadline keeps small oversleeps from adding up. At 50 frames a
        // second the period is 20 ms: after a deadline at 100 ms, a frame done at 110 waits until
        // 120, but one done at 150 moves the deadline to 150, so lost frames are not made up in a
        // burst.
        mNextFrame = std::max(mNextFrame + period, Clock::now());
        std::this_thread::sleep_until(mNextFrame);
    }

    void Nap() {
        // With a null pointer the event stays in the queue for Run to handle, and its arrival ends
        // the wait early.
        SDL_WaitEventTimeout(nullptr, kPausedNapMilliseconds);
        // The write on pausing may have failed.
        Prefs::Commit();
        LocalNotifications::ShowDue();
        // Keeps the pause out of the first step after it.
        mLastFrame = Clock::now();
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Engine::RequestQuit();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return Handle(event.key);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return Handle(event.button);
            case SDL_MOUSEMOTION: return Handle(event.motion);
            case SDL_MOUSEWHEEL: return Input::TurnWheel(event.wheel.preciseY, mMouse);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return Handle(event.tfinger);
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
            // Touches held at this moment are forgotten; a later motion or release of one finds no
            // entry and is ignored.
            mFingers.clear();
            mApplication.SetPaused(true);
        } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
            mApplication.SetPaused(false);
        }
        if (event.event == SDL_WINDOWEVENT_MOVED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) mWindow.NoteFrame();
        // Not on a restore, which SDL tells of also when a maximised window comes back from being minimised. A window
        // that is really restored takes a new size.
        if (event.event == SDL_WINDOWEVENT_MAXIMIZED) mWindow.NoteMaximised();
    }

    void Handle(const SDL_KeyboardEvent& event) {
        if (IsFullScreenKey(event.keysym)) {
            // A held key repeats, and without this check the window would flip back and forth.
            if (event.state == SDL_PRESSED && !event.repeat) mWindow.ToggleFullScreen();
            return;
        }
        if (const auto key = KeyOf(event.keysym.sym)) Input::SetKey(*key, event.state == SDL_PRESSED);
    }

    void Handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        mMouse = Vec2(event.x, event.y) * mWindow.PixelDensity();
        event.state == SDL_PRESSED ? Input::PressFinger(kMouseFinger, mMouse) : Input::ReleaseFinger(kMouseFinger);
    }

    void Handle(const SDL_MouseMotionEvent& event) {
        // Followed without a button held too, because the wheel event is passed on with this
        // position.
        mMouse = Vec2(event.x, event.y) * mWindow.PixelDensity();
        if (event.state & SDL_BUTTON_LMASK) Input::MoveFinger(kMouseFinger, mMouse);
    }

    void Handle(const SDL_TouchFingerEvent& event) {
        // A touchpad reports fingers too, but they are not on the picture.
        const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
        if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

        // SDL gives touches as fractions of the window: (0.5, 0.25) on 1920 by 1080 is (960, 270).
        const Vec2 point = Vec2(event.x, event.y) * Vec2(mWindow.ScreenSize());
        if (event.type == SDL_FINGERDOWN) return Input::PressFinger(NumberNewFinger(event.fingerId), point);
        const auto finger = std::ranges::find(mFingers, event.fingerId);
        if (finger == mFingers.end()) return;
        const int number = static_cast<int>(finger - mFingers.begin());
        if (event.type == SDL_FINGERMOTION) return Input::MoveFinger(number, point);
        Input::ReleaseFinger(number);
        // Emptied, not erased, because a finger's number is its index and erasing would renumber
        // those after it.
        finger->reset();
    }

    // The lowest free number.
    int NumberNewFinger(SDL_FingerID id) {
        // With fingers A and B at 0 and 1, lifting A frees 0; the next finger takes 0 while B
        // stays 1.
        auto place = std::ranges::find(mFingers, std::optional<SDL_FingerID>());
        if (place == mFingers.end()) place = mFingers.emplace(place);
        *place = id;
        return static_cast<int>(place - mFingers.begin());
    }

    Application& mApplication;
    Window& mWindow;
    Clock::time_point mLastFrame = Clock::now();
    // Initialised from the field above, so their order matters.
    Clock::time_point mNextFrame = mLastFrame;
    Vec2 mMouse{0};
    std::vector<std::optional<SDL_FingerID>> mFingers;
};

}  // namespace

void RunEventLoop(Application& application) {
    EventLoop(application).Run();
}
