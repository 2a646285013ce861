#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "engine/skeleton/SkeletonData.h"

void AnimationState::Play(const Animation* animation, bool loop) {
    mQueue.clear();
    Begin({animation, loop}, 0);
}

void AnimationState::Queue(const Animation& animation, bool loop) {
    if (mNextStop == kNever) {
        Begin({&animation, loop}, 0);
    } else {
        mQueue.push_back({&animation, loop});
    }
}

void AnimationState::Reset() {
    Play(nullptr, false);
    Completed.Clear();
    Signalled.Clear();
}

float AnimationState::Position() const {
    return Current() ? std::min(mPosition, Current()->length) : 0;
}

void AnimationState::Begin(Entry entry, float position) {
    mCurrent = entry;
    mPosition = position;
    mNextSignal = 0;
    AimAtNextStop();
}

void AnimationState::AimAtNextStop() {
    if (!Current()) {
        mNextStop = kNever;
    } else if (mNextSignal < Current()->signals.size()) {
        mNextStop = Current()->signals[mNextSignal].time;
    } else {
        mNextStop = Current()->length;
    }
}

// The state moves on before each handler runs, so whatever the handler plays stands.
void AnimationState::PassStops() {
    while (Current() && mPosition >= mNextStop) {
        const Animation& animation = *Current();
        if (mNextSignal < animation.signals.size()) {
            const std::string& name = animation.signals[mNextSignal++].name;
            AimAtNextStop();
            Signalled(name);
        } else {
            const float beyond = mPosition - animation.length;
            if (!mQueue.empty()) {
                Begin(mQueue.front(), beyond);
                mQueue.erase(mQueue.begin());
            } else if (mCurrent.loop) {
                // After a long pause in real time, the loops that nobody saw count as one.
                Begin(mCurrent, std::fmod(beyond, animation.length));
            } else {
                mNextStop = kNever;
            }
            Completed(animation.name);
        }
        // An animation that a handler has just started waits for the next frame, even with an event at its start.
        if (mPosition == 0) return;
    }
}
