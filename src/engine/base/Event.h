#pragma once

#include <functional>
#include <list>

#include "engine/base/Object.h"

using Action = std::function<void()>;

// Runs an action that may be empty. It works on a copy, so the action may replace or clear the original.
inline void Run(Action action) {
    if (action) action();
}

// A list of listeners that may change while it fires: one removed is not called, one added waits for the next time.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Listens until `Remove(owner)` or until the owner is destroyed.
    void Add(const Object* owner, Listener listener) { mEntries.push_back({owner, true, std::move(listener)}); }
    template <std::derived_from<Object> T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    // Listens until `Clear`.
    void Add(Listener listener) { mEntries.push_back({nullptr, false, std::move(listener)}); }

    void Remove(const Object* owner) {
        for (Entry& entry : mEntries) {
            if (entry.owned && entry.owner == owner) entry.Drop();
        }
        Sweep();
    }

    void Clear() {
        for (Entry& entry : mEntries) entry.Drop();
        Sweep();
    }

    bool IsEmpty() const {
        for (const Entry& entry : mEntries) {
            if (entry.IsLive()) return false;
        }
        return true;
    }

    void operator()(Args... args) {
        ++mFiring;
        auto entry = mEntries.begin();
        for (size_t left = mEntries.size(); left > 0; --left, ++entry) {
            if (entry->IsLive()) entry->listener(args...);
        }
        --mFiring;
        Sweep();
    }

private:
    struct Entry {
        Ref<const Object> owner;
        bool owned;
        Listener listener;

        bool IsLive() const { return !owned || owner; }
        void Drop() {
            owner = nullptr;
            owned = true;
        }
    };

    void Sweep() {
        if (mFiring == 0) mEntries.remove_if([](const Entry& entry) { return !entry.IsLive(); });
    }

    std::list<Entry> mEntries;
    int mFiring = 0;
};
