#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

// Something that can be destroyed while others still hold a `Ref` to it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return *mStamp % 2 == 0; }

protected:
    // From now on every `Ref` reads as absent, although the memory is still there.
    void Expire() { *mStamp |= 1; }

private:
    template <class>
    friend class Ref;

    [[noreturn]] static void FailAbsent();

    // A counter that outlives the object: even while it lives, odd once expired, and moved on when it is freed.
    uint64_t* mStamp;
};

// A weak handle that reads as absent (a null pointer) once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target) {
        if (!target) return;
        mStamp = static_cast<const Object*>(target)->mStamp;
        mLiveValue = *mStamp & ~uint64_t{1};
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return mTarget && *mStamp == mLiveValue ? mTarget : nullptr; }
    operator T*() const { return Get(); }

    // Also reaches a target destroyed in this frame, for handlers that go on after closing their own screen.
    T* operator->() const {
        if (!mTarget || *mStamp > mLiveValue + 1) Object::FailAbsent();
        return mTarget;
    }
    T& operator*() const { return *operator->(); }

private:
    T* mTarget = nullptr;
    const uint64_t* mStamp = nullptr;
    uint64_t mLiveValue = 0;
};
