#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

// What a routine can `co_await`. They are trivial values because g++ 12 destroys any other temporary twice there.
struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
struct Seconds {
    float value;
};
struct RealSeconds {
    float value;
};

// Names a started routine. 0 is none.
using RoutineId = uint64_t;

// A function that runs over several frames. `Component::StartRoutine` starts it. Take its parameters by value.
class [[nodiscard]] Routine {
public:
    enum class Wait { Frame, EndOfFrame, FixedStep, GameTime, RealTime };

    struct promise_type {
        Wait wait = Wait::Frame;
        float seconds = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame) { return Await(Wait::Frame, 0); }
        std::suspend_always await_transform(EndOfFrame) { return Await(Wait::EndOfFrame, 0); }
        std::suspend_always await_transform(FixedStep) { return Await(Wait::FixedStep, 0); }
        std::suspend_always await_transform(Seconds span) { return Await(Wait::GameTime, span.value); }
        std::suspend_always await_transform(RealSeconds span) { return Await(Wait::RealTime, span.value); }

        std::suspend_always Await(Wait kind, float span) {
            wait = kind;
            seconds = span;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : mHandle(handle) {}

    Handle mHandle;
};
