/*
 * Runs the bus through its states in the order of the enum. Update ends the two driving states on
 * arrival, and the end of a door animation ends the two door states. Stop has no such end here: it
 * asks for the guests, and the bus then waits until a SetState call from outside this class closes
 * the doors. OnCreate begins at None, with the bus hidden at the start of the road.
 */
#include "scene/guests/MoveBusController.h"

#include "engine/base/Time.h"
#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "scene/guests/GuestManager.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(MoveBusController, Component);

void MoveBusController::Describe(Schema<MoveBusController>& schema) {
    schema.Field("BusSpeed", &MoveBusController::BusSpeed);
    schema.Field("mStartPosition", &MoveBusController::mStartPosition);
    schema.Field("mStopPostion", &MoveBusController::mStopPostion);
    schema.Field("mEndPosition", &MoveBusController::mEndPosition);
    schema.Field("mBusSkeleton", &MoveBusController::mBusSkeleton);
}

void MoveBusController::SetState(MovingBusState state) {
    using enum MovingBusState;
    // Stored before the actions below, so that whatever they call already sees the new state.
    mstate = state;
    if (state == None || state == Enter) GetNode().SetWorldPosition(mStartPosition->WorldPosition());
    switch (state) {
        case Enter: SoundController::Instance().EffectMoveBusStart(); return Drive();
        case Door_open: return MoveDoors("door_open", Stop);
        case Stop: return GuestManager::Instance()->CreateBusGuest();
        case Door_Close: return MoveDoors("door_close", Out);
        case Out: return Drive();
        case None: return SetActive(mBusSkeleton, false);
    }
}

void MoveBusController::Drive() {
    SkeletonEffectManager::Instance().PlayEffectLoop(mBusSkeleton, "move");
}

void MoveBusController::MoveDoors(std::string_view animation, MovingBusState next) {
    SkeletonEffectManager::Instance().PlayEffectOnce(
        mBusSkeleton, [this, next] { SetState(next); }, animation);
    mBusSkeleton->Signalled.Add(this, [](std::string_view event) {
        if (event == "sound") SoundController::Instance().EffectDoorOpen();
    });
}

void MoveBusController::Update() {
    using enum MovingBusState;
    if ((mstate != Enter && mstate != Out) || Time::Delta() == 0) return;
    const Vec2 here = GetNode().WorldPosition();
    const Vec2 target = (mstate == Enter ? mStopPostion : mEndPosition)->WorldPosition();
    // Arrival is noticed on the update after the last step. The exact comparison relies on
    // MoveTowards ending on the target and not past it.
    if (here == target) return SetState(mstate == Enter ? Door_open : None);
    GetNode().SetWorldPosition(MoveTowards(here, target, BusSpeed * Time::Delta()));
}
