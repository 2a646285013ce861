#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

// What is known of one finger from its touch-down on. Points are screen pixels, times real seconds.
struct CustomTouchInfo {
    static constexpr int kNoFinger = -1;
    static constexpr int kMouseFinger = 99999;

    CustomTouchInfo() = default;
    explicit CustomTouchInfo(Vec2 point);
    explicit CustomTouchInfo(const Touch& touch) { Set(touch); }

    void Set(const Touch& touch);
    // The same for the mouse.
    void DebugSet(TouchPhase mousePhase, Vec2 point);
    void Reset();

    float moveDistance() const { return glm::distance(startPos, currentPos); }
    // Zero while it has not moved.
    Vec2 moveDir() const;
    bool Active() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }

    int fingerId = kNoFinger;
    TouchPhase phase = TouchPhase::Canceled;
    Vec2 startPos{0};
    Vec2 currentPos{0};
    Vec2 endPos{0};
    // The previous point less the current one.
    Vec2 deltaPos{0};
    Vec2 prevPos{0};
    float startTime = 0;
    float endTime = 0;
    // Its touch-down was seen.
    bool visited = false;
    Ref<Node> pickObject;
};

// Keeps the records on the first fingers, and frees those for which there are too few.
void TrackFingers(std::span<CustomTouchInfo> records);
void TrackMouse(CustomTouchInfo& record);
