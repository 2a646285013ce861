/*
 * Keeps a component's running state in step with its creation, its enabled flag and its node's
 * activity, and hands its timed calls and routines to the Scheduler with the component as owner.
 * `Reconcile` must follow a change to any of the three conditions.
 */
#include "engine/scene/Component.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    Reconcile();
}

void Component::Create() {
    if (mCreated || mNode->IsDying()) return;
    // Set before the hook, so that a nested call cannot create it twice.
    mCreated = true;
    OnCreate();
}

void Component::Reconcile() {
    const bool shouldRun = mCreated && mEnabled && mNode->IsActiveInTree();
    if (shouldRun == mRunning) return;
    // Stored before the hooks run, so that one which toggles the component again compares against
    // the new state.
    mRunning = shouldRun;
    // The renderer skips subtrees by their reach and paints only running drawables, so a change of
    // either kind must be announced.
    if (static_cast<Component*>(mNode->GetDrawable()) == this) mNode->ReachChanged();
    if (shouldRun) {
        Scheduler::Get().Enlist(*this);
        OnEnable();
    } else {
        Scheduler::Get().Delist(*this);
        OnDisable();
    }
}

void Component::Schedule(Method method, float delay, float interval) {
    Scheduler::Get().AddCall({.owner = this, .method = method, .interval = interval}, delay);
}

bool Component::IsScheduled(Method method) const {
    return Scheduler::Get().HasCall(*this, method);
}

void Component::Unschedule(Method method) {
    Scheduler::Get().CancelCalls(*this, method);
}

void Component::CancelInvoke() {
    Unschedule(nullptr);
}

void Component::After(float delay, Action action) {
    Scheduler::Get().AddCall({.owner = this, .action = std::move(action)}, delay);
}

void Component::DestroyNodeAfter(float delay) {
    // Capturing `this` is sound because the call dies with its owner.
    After(delay, [this] { mNode->Destroy(); });
}

RoutineId Component::StartRoutine(Routine routine) {
    // The id 0 means that no routine was started.
    return mNode->IsActiveInTree() ? Scheduler::Get().StartRoutine(*this, std::move(routine)) : 0;
}

void Component::StopRoutine(RoutineId routine) {
    Scheduler::Get().StopRoutine(routine);
}

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

void SetActive(const Component* component, bool active) {
    if (component) component->GetNode().SetActive(active);
}

bool IsActive(const Node* node) {
    return node && node->IsActive();
}

bool IsActive(const Component* component) {
    return component && component->GetNode().IsActive();
}

void Component::SetEnabled(Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

void Destroy(Node* node) {
    if (node) node->Destroy();
}
