#pragma once

#include <array>
#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

class Node;
template <class T>
class Schema;

// The parts of a frame in which components work, in order.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate };
inline constexpr size_t kPhaseCount = 4;

// A behaviour carried by a node. It is running while it is enabled and its node is active in the tree.
class Component : public Object {
public:
    using Method = void (Component::*)();

    // Runs once, after the layout's fields are set, even on an inactive node; children come before their parent.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Runs once, before the first frame work.
    virtual void Start() {}
    // A class is visited only in the phases that it overrides.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // References to what is destroyed along with it still read as present here.
    virtual void OnDestroy() {}
    // These two reach the components of active nodes.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    Node& GetNode() const { return *mNode; }
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Accepts an absent reference.
    static void SetEnabled(Component* component, bool enabled);
    bool IsRunning() const { return mRunning; }

    // Delayed calls run on game time, also while the component is not running, and die with it. The method is the
    // call's name.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        Schedule(static_cast<Method>(method), delay, 0);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float interval) {
        Schedule(static_cast<Method>(method), delay, interval);
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsScheduled(static_cast<Method>(method));
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        Unschedule(static_cast<Method>(method));
    }
    void CancelInvoke();
    // A delayed call without a name.
    void After(float delay, Action action);
    void DestroyNodeAfter(float delay);

    // Runs up to its first wait at once. A routine ends when its node turns inactive, and none starts on such a node.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines() { ++mRoutineEpoch; }

    // Makes a component that no node carries yet.
    template <class T>
    static std::unique_ptr<Component> Make();

private:
    friend class Node;
    friend class Scheduler;

    void Schedule(Method method, float delay, float interval);
    bool IsScheduled(Method method) const;
    void Unschedule(Method method);
    void Create();
    // Calls `OnEnable` or `OnDisable` if the component has begun or ceased to run.
    void Reconcile();

    Node* mNode = nullptr;
    std::array<bool, kPhaseCount> mWorksIn{};
    std::array<int, kPhaseCount> mPlaceIn{-1, -1, -1, -1};
    uint32_t mRoutineEpoch = 0;
    bool mEnabled = true;
    bool mCreated = false;
    bool mStarted = false;
    bool mRunning = false;
};

template <class T>
std::unique_ptr<Component> Component::Make() {
    // An inherited hook has the type `Method`; an override has another type or is out of reach.
    constexpr bool noFixed = requires {
        requires std::same_as<decltype(&T::FixedUpdate), Method>;
    };
    constexpr bool noUpdate = requires {
        requires std::same_as<decltype(&T::Update), Method>;
    };
    constexpr bool noAnimate = requires {
        requires std::same_as<decltype(&T::Animate), Method>;
    };
    constexpr bool noLate = requires {
        requires std::same_as<decltype(&T::LateUpdate), Method>;
    };
    std::unique_ptr<Component> component(new T());
    component->mWorksIn = {!noFixed, !noUpdate, !noAnimate, !noLate};
    return component;
}

// These accept an absent reference.
void SetActive(Node* node, bool active);
void SetActive(const Component* component, bool active);
bool IsActive(const Node* node);
bool IsActive(const Component* component);
void Destroy(Node* node);
