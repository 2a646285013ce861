/*
 * Follows fingers and the mouse through their phases and keeps the points and times from which a
 * drag can be measured. TrackFingers matches touches to records by finger id, TrackMouse feeds a
 * single record from the pointer, and both end in Set.
 */
#include "scene/camera/CustomTouchInfo.h"

#include "foundation/RealTime.h"

CustomTouchInfo::CustomTouchInfo(Vec2 point)
    : fingerId(0), phase(TouchPhase::Began), startPos(point), currentPos(point), endPos(point) {}

void CustomTouchInfo::Set(const Touch& touch) {
    phase = touch.phase;
    if (phase == TouchPhase::Began) {
        startPos = prevPos = touch.position;
        startTime = RealTime::time();
        deltaPos = Vec2{0};
        visited = true;
    } else if (visited) {
        // Here currentPos still holds the last point: a move from x 100 to 130 gives a deltaPos of
        // -30 and a prevPos of 100.
        deltaPos = currentPos - touch.position;
        prevPos = currentPos;
        if (touch.IsLifted()) {
            endTime = RealTime::time();
            endPos = touch.position;
        }
    }
    currentPos = touch.position;
    fingerId = touch.fingerId;
}

void CustomTouchInfo::DebugSet(TouchPhase mousePhase, Vec2 point) {
    const Vec2 previous = prevPos;
    Set({kMouseFinger, mousePhase, point});
    // Set has just put prevPos on the press; the mouse keeps the one from before it.
    if (mousePhase == TouchPhase::Began) prevPos = previous;
    endTime = RealTime::time();
}

void CustomTouchInfo::Reset() {
    fingerId = kNoFinger;
    phase = TouchPhase::Ended;
    startPos = currentPos = deltaPos = Vec2{0};
    pickObject = nullptr;
    startTime = 0;
    visited = false;
}

Vec2 CustomTouchInfo::moveDir() const {
    // Normalizing a zero vector would divide by zero.
    return currentPos == startPos ? Vec2{0} : glm::normalize(currentPos - startPos);
}

void TrackFingers(std::span<CustomTouchInfo> records) {
    const auto touches = Input::Touches();
    for (size_t i = touches.size(); i < records.size(); ++i) records[i].Reset();
    for (const Touch& touch : touches) {
        auto record = std::ranges::find(records, touch.fingerId, &CustomTouchInfo::fingerId);
        if (record == records.end()) {
            // A finger takes a record only at its touch-down, since its start point is unknown
            // later.
            if (touch.phase != TouchPhase::Began) continue;
            record = std::ranges::find(records, false, &CustomTouchInfo::visited);
            if (record == records.end()) return;
        }
        record->Set(touch);
    }
}

void TrackMouse(CustomTouchInfo& record) {
    if (!record.visited) {
        if (Input::PointerPressed()) record.DebugSet(TouchPhase::Began, Input::Pointer());
    } else if (Input::PointerHeld()) {
        record.DebugSet(TouchPhase::Moved, Input::Pointer());
    } else if (Input::PointerReleased()) {
        record.DebugSet(TouchPhase::Ended, Input::Pointer());
    }
}
