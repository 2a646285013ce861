/*
 * Gathers what the platform reports between frames and turns it into a state that stays steady for
 * a frame. Finger changes wait in a queue until `BeginFrame` hands them to `State::Apply` in
 * order. Key presses and wheel turns are swapped in at the same moment, while held keys and the
 * wheel's point change at once.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <utility>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/render/Screen.h"

namespace {

using Keys = std::bitset<3>;

struct State {
    std::deque<Touch> queued;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    Keys held, pressed, queuedPresses;
    float wheel = 0;
    float queuedWheel = 0;
    Vec2 wheelPoint{0};
    bool multiTouch = true;

    // False when the change must wait, because its finger has already begun or ended in this frame.
    bool Apply(const Touch& change) {
        const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            // The later moves and the release of a finger refused here match no touch, so they are
            // dropped as well.
            const bool isWelcome = multiTouch || std::ranges::all_of(touches, &Touch::IsLifted);
            if (change.phase == TouchPhase::Began && isWelcome) touches.push_back(change);
            return true;
        }
        // With a press and a release queued together, this frame shows `Began` and the release
        // waits for the next `BeginFrame`.
        if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
        if (change.IsLifted()) {
            // The position stays, since `ReleaseFinger` and `CancelFingers` queue none.
            touch->phase = change.phase;
        } else if (change.position != touch->position) {
            touch->phase = TouchPhase::Moved;
            // Several moves in a frame add up: from x 100 to 104 to 110 gives a delta of 10.
            touch->delta += change.position - std::exchange(touch->position, change.position);
        }
        return true;
    }
};

State& TheState() {
    return Immortal<State>();
}

Vec2 FromWindow(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

const Touch* FirstFinger() {
    return TheState().touches.empty() ? nullptr : &TheState().touches.front();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return TheState().touches;
}

Vec2 Input::Pointer() {
    return TheState().pointer;
}

bool Input::PointerPressed() {
    return FirstFinger() && FirstFinger()->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    return FirstFinger() && !FirstFinger()->IsLifted();
}

bool Input::PointerReleased() {
    return FirstFinger() && FirstFinger()->IsLifted();
}

void Input::SetMultiTouch(bool enabled) {
    TheState().multiTouch = enabled;
}

bool Input::KeyPressed(Key key) {
    return TheState().pressed[static_cast<size_t>(key)];
}

bool Input::KeyHeld(Key key) {
    return TheState().held[static_cast<size_t>(key)];
}

float Input::Wheel() {
    return TheState().wheel;
}

Vec2 Input::WheelPoint() {
    return TheState().wheelPoint;
}

void Input::PressFinger(int finger, Vec2 point) {
    TheState().queued.push_back({finger, TouchPhase::Began, FromWindow(point)});
}

void Input::MoveFinger(int finger, Vec2 point) {
    TheState().queued.push_back({finger, TouchPhase::Moved, FromWindow(point)});
}

void Input::ReleaseFinger(int finger) {
    TheState().queued.push_back({finger, TouchPhase::Ended});
}

void Input::CancelFingers() {
    State& state = TheState();
    state.queued.clear();
    state.held.reset();
    // Touches that are already lifted get a change too, but `BeginFrame` removes them before it is
    // applied, so it has no effect.
    for (const Touch& touch : state.touches) state.queued.push_back({touch.fingerId, TouchPhase::Canceled});
}

void Input::SetKey(Key key, bool down) {
    const auto bit = static_cast<size_t>(key);
    // Only a change from up to down counts, so repeated reports of a held key are no new presses.
    // The separate bit keeps a tap that ends before the next frame.
    if (down && !TheState().held[bit]) TheState().queuedPresses[bit] = true;
    TheState().held[bit] = down;
}

void Input::TurnWheel(float notches, Vec2 point) {
    TheState().queuedWheel += notches;
    TheState().wheelPoint = FromWindow(point);
}

void Input::BeginFrame() {
    State& state = TheState();
    // Must precede the queue, so that a finger id can begin again in the frame after its lift. The
    // reset to `Stationary` below likewise lets `Apply` accept changes. The queue stops at the
    // first change that must wait, which keeps the order across fingers.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2{0};
    }
    while (!state.queued.empty() && state.Apply(state.queued.front())) state.queued.pop_front();
    if (const Touch* first = FirstFinger()) state.pointer = first->position;
    state.pressed = std::exchange(state.queuedPresses, {});
    state.wheel = std::exchange(state.queuedWheel, 0.0f);
}

void Input::Reset() {
    TheState() = {};
}
