#pragma once

#include <span>

#include "engine/base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger in this frame. The pressed mouse is finger 0. Points are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Z, X };

// What the player does in this frame.
namespace Input {

// Oldest first, including those lifted in this frame.
std::span<const Touch> Touches();
// The pointer is the first finger, and stays where that was lifted.
Vec2 Pointer();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

// While it is off, a finger that comes down beside another is ignored.
void SetMultiTouch(bool enabled);

bool KeyPressed(Key key);
bool KeyHeld(Key key);

// Notches turned away from the player in this frame, and the screen point of the mouse.
float Wheel();
Vec2 WheelPoint();

// For the platform and the driver, in window pixels from the top left. Each shows in the next frame; a finger
// pressed and released between two frames is held for one.
void PressFinger(int finger, Vec2 point);
void MoveFinger(int finger, Vec2 point);
void ReleaseFinger(int finger);
// Lifts every finger and key without a click.
void CancelFingers();
void SetKey(Key key, bool down);
void TurnWheel(float notches, Vec2 point);

// For the engine's frame.
void BeginFrame();
// Forgets every finger, key and turn of the wheel, and allows several fingers again.
void Reset();

}  // namespace Input
