/*
 * Runs the components' hooks, delayed calls and routines for the engine's frame. Enlist puts a new
 * component on a waiting list; RunStarts starts it and gives it a place in the roster of each
 * phase it works in, which RunPhase then walks. The code called may stop components and routines
 * at any moment, so these are only marked as gone, and CloseGaps and Sweep clear up later.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

Scheduler& Scheduler::Get() {
    return Immortal<Scheduler>();
}

void Scheduler::Enlist(Component& component) {
    if (!component.mStarted) {
        mUnstarted.emplace_back(&component);
        return;
    }
    for (size_t phase = 0; phase < kPhaseCount; ++phase) {
        if (!component.mWorksIn[phase] || component.mPlaceIn[phase] >= 0) continue;
        component.mPlaceIn[phase] = static_cast<int>(mRosters[phase].members.size());
        mRosters[phase].members.push_back(&component);
    }
}

void Scheduler::Delist(Component& component) {
    for (size_t phase = 0; phase < kPhaseCount; ++phase) {
        const int place = std::exchange(component.mPlaceIn[phase], -1);
        if (place < 0) continue;
        // Leaves a gap, as erasing would shift the members under a running RunPhase.
        mRosters[phase].members[place] = nullptr;
        mRosters[phase].hasGaps = true;
    }
}

void Scheduler::RunStarts() {
    // A start may add further components to the list.
    for (size_t i = 0; i < mUnstarted.size(); ++i) {
        Component* component = mUnstarted[i];
        if (!component || !component->mRunning || component->mStarted) continue;
        // Set first, as Enlist would otherwise put the component back on the waiting list.
        component->mStarted = true;
        Enlist(*component);
        component->Start();
    }
    mUnstarted.clear();
}

void Scheduler::RunPhase(Phase phase) {
    static constexpr Component::Method kHooks[] = {&Component::FixedUpdate, &Component::Update, &Component::Animate,
                                                   &Component::LateUpdate};
    const auto index = static_cast<size_t>(phase);
    RunStarts();
    CloseGaps(index);
    // Components and their nodes lie all over the heap. Asking a few ahead for the start of each component, which
    // holds what dispatch reads, and a little later for its node, which nearly every update reads, keeps a crowd from
    // waiting on memory at every call.
    constexpr size_t kLookAhead = 8;
    constexpr size_t kNodeLookAhead = 4;
    const auto& members = mRosters[index].members;
    // The count is fixed, so members that join during the phase wait for its next run.
    for (size_t i = 0, count = members.size(); i < count; ++i) {
        if (i + kLookAhead < members.size() && members[i + kLookAhead]) __builtin_prefetch(members[i + kLookAhead]);
        if (i + kNodeLookAhead < members.size() && members[i + kNodeLookAhead]) {
            members[i + kNodeLookAhead]->mNode->Prefetch();
        }
        if (members[i]) (members[i]->*kHooks[index])();
    }
}

void Scheduler::CloseGaps(size_t phase) {
    Roster& roster = mRosters[phase];
    if (!std::exchange(roster.hasGaps, false)) return;
    std::erase(roster.members, nullptr);
    int place = 0;
    // Gives the members that moved up their new places: of A, gap, C, the last goes from 2 to 1.
    for (Component* member : roster.members) member->mPlaceIn[phase] = place++;
}

void Scheduler::AddCall(Call call, float delay) {
    call.serial = ++mSerial;
    mCalls.emplace(Time::Now() + (delay > 0 ? delay : 0), std::move(call));
}

bool Scheduler::HasCall(const Component& owner, Component::Method method) const {
    return std::ranges::any_of(
        mCalls, [&](const auto& entry) { return entry.second.owner == &owner && entry.second.method == method; });
}

void Scheduler::CancelCalls(const Component& owner, Component::Method method) {
    std::erase_if(mCalls, [&](const auto& entry) {
        const Call& call = entry.second;
        // A null method cancels all method calls of the owner, but calls that hold only an action
        // stay.
        return call.owner == &owner && call.method && (!method || call.method == method);
    });
}

void Scheduler::RunDueCalls() {
    // Calls made from here on wait for the next frame, even those without a delay.
    const uint64_t newest = mSerial;
    while (!mCalls.empty() && mCalls.begin()->first <= Time::Now() && mCalls.begin()->second.serial <= newest) {
        // Taken out before it runs, so a cancel from within cannot free the call in progress.
        const auto entry = mCalls.extract(mCalls.begin());
        const Call& call = entry.mapped();
        Component* owner = call.owner;
        if (!owner) continue;
        // Counts from the time planned, not the time run: due at 5.0, run at 5.2, interval 1 gives
        // a delay of 0.8 and so 6.0. It is added before the call, so the method can cancel its own
        // repetition.
        if (call.interval > 0) AddCall(call, static_cast<float>(entry.key() + call.interval - Time::Now()));
        if (call.method) (owner->*call.method)();
        if (call.action) call.action();
    }
}

bool Scheduler::Running::IsOver() const {
    // A changed epoch ends all routines that the owner had started before, without a walk through
    // the list.
    return !owner || owner->mRoutineEpoch != epoch || routine.mHandle.done();
}

bool Scheduler::Running::IsDue(Routine::Wait moment) const {
    using enum Routine::Wait;
    const auto& promise = routine.mHandle.promise();
    if (moment != Frame) return promise.wait == moment;
    // A routine that has already run in this frame is not due, so even a wait of 0 seconds lasts
    // until the next one.
    if (frame == Time::Frame()) return false;
    if (promise.wait == GameTime) return Time::Now() - since >= promise.seconds;
    if (promise.wait == RealTime) return Time::RealNow() - since >= promise.seconds;
    return promise.wait == Frame;
}

void Scheduler::Running::Resume() {
    routine.mHandle.resume();
    frame = Time::Frame();
    // Read after the resume, when the promise holds the next wait, so the start comes from the
    // clock that IsDue compares with.
    since = routine.mHandle.promise().wait == Routine::Wait::RealTime ? Time::RealNow() : Time::Now();
}

RoutineId Scheduler::StartRoutine(Component& owner, Routine routine) {
    const RoutineId id = ++mSerial;
    mRoutines.push_back({id, std::move(routine), &owner, owner.mRoutineEpoch});
    mRoutines.back().Resume();
    return id;
}

void Scheduler::StopRoutine(RoutineId id) {
    const auto found = std::ranges::find(mRoutines, id, &Running::id);
    // Only marked, since a routine may stop itself while it runs; Sweep frees it.
    if (found != mRoutines.end()) found->owner = nullptr;
}

void Scheduler::ResumeRoutines(Routine::Wait moment) {
    // One that starts to wait for the end of the frame at the end of the frame is still served.
    const RoutineId newest = moment == Routine::Wait::EndOfFrame ? UINT64_MAX : mSerial;
    for (Running& running : mRoutines) {
        if (running.id <= newest && !running.IsOver() && running.IsDue(moment)) running.Resume();
    }
}

void Scheduler::Sweep() {
    mRoutines.remove_if([](const Running& running) { return running.IsOver(); });
}

void Scheduler::Clear() {
    // The state that a routine holds may reach back here as it is freed.
    std::list<Running> routines = std::move(mRoutines);
    std::multimap<double, Call> calls = std::move(mCalls);
    // A moved-from container need not be empty, hence the explicit clearing.
    mRoutines.clear();
    mCalls.clear();
    mUnstarted.clear();
    mRosters = {};
}
