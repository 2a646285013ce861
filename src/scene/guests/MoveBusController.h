#pragma once

#include "engine/scene/Node.h"

class Skeleton;

enum class MovingBusState { Enter, Door_open, Stop, Door_Close, Out, None };

// The tourist bus: it drives to the stop, lets its guests out and drives on.
class MoveBusController final : public Component {
public:
    static void Describe(Schema<MoveBusController>& schema);

    // Starts over from the beginning of the road, whatever it was doing.
    void ShowBusAnimation() { SetState(MovingBusState::Enter); }
    MovingBusState State() const { return mstate; }
    void SetState(MovingBusState state);
    // In world units.
    Vec2 StopPoint() const { return mStopPostion->WorldPosition(); }

    void OnCreate() override { SetState(MovingBusState::None); }
    void Update() override;

private:
    void Drive();
    void MoveDoors(std::string_view animation, MovingBusState next);

    MovingBusState mstate = MovingBusState::None;
    // In world units a second.
    float BusSpeed = 1;
    Ref<Node> mStartPosition;
    Ref<Node> mStopPostion;
    Ref<Node> mEndPosition;
    Ref<Skeleton> mBusSkeleton;
};
