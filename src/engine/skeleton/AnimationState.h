#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

struct Animation;

// The playhead of a skeleton: what plays, what follows, and who hears of it. Handlers may play, queue and reset.
class AnimationState {
public:
    // Starts at once and empties the queue. Null stops playing.
    void Play(const Animation* animation, bool loop);
    // Follows when the animation before it next completes.
    void Queue(const Animation& animation, bool loop);
    // Stops playing and drops all handlers.
    void Reset();

    void Advance(float seconds) {
        mPosition += seconds;
        if (mPosition >= mNextStop) PassStops();
    }

    // An animation played once stays current, on its last pose.
    const Animation* Current() const { return mCurrent.animation; }
    float Position() const;

    // With the animation's name, at its end and at the end of every loop.
    Event<std::string_view> Completed;
    // With the name of a keyed event.
    Event<std::string_view> Signalled;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
    };

    static constexpr float kNever = std::numeric_limits<float>::infinity();

    void Begin(Entry entry, float position);
    void AimAtNextStop();
    void PassStops();

    float mPosition = 0;
    // Where the next event or the end lies, so that most frames cost one comparison.
    float mNextStop = kNever;
    Entry mCurrent;
    size_t mNextSignal = 0;
    std::vector<Entry> mQueue;
};
