#pragma once

#include <list>
#include <map>
#include <vector>

#include "engine/scene/Component.h"

// Keeps who has work in a frame: running components by phase, delayed calls and waiting routines.
class Scheduler {
public:
    struct Call {
        Ref<Component> owner;
        Component::Method method = nullptr;
        Action action;
        float interval = 0;
        uint64_t serial = 0;
    };

    static Scheduler& Get();

    void Enlist(Component& component);
    void Delist(Component& component);
    void RunStarts();
    void RunPhase(Phase phase);

    void AddCall(Call call, float delay);
    bool HasCall(const Component& owner, Component::Method method) const;
    // A null method stands for every named call.
    void CancelCalls(const Component& owner, Component::Method method);
    void RunDueCalls();

    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    // `Wait::Frame` also resumes those whose time is up.
    void ResumeRoutines(Routine::Wait moment);

    // Frees the routines that have ended. Never called while one runs.
    void Sweep();
    // Forgets every call and routine, once no component is left.
    void Clear();

private:
    struct Running {
        RoutineId id;
        Routine routine;
        Ref<Component> owner;
        uint32_t epoch;
        int64_t frame = 0;
        double since = 0;

        bool IsOver() const;
        bool IsDue(Routine::Wait moment) const;
        void Resume();
    };

    // Those who leave are nulled, so that a list can change while it is walked.
    struct Roster {
        std::vector<Component*> members;
        bool hasGaps = false;
    };

    void CloseGaps(size_t phase);

    std::array<Roster, kPhaseCount> mRosters;
    std::vector<Ref<Component>> mUnstarted;
    std::multimap<double, Call> mCalls;
    std::list<Running> mRoutines;
    uint64_t mSerial = 0;
};
