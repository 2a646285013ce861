/*
 * Activates a skeleton, initialises it again and then starts the named animation. Building and
 * remodelling share PlayWork but differ in when the caller's action runs. Completion handlers are
 * registered on the skeleton itself, which must therefore be alive when they fire.
 */
#include "scene/effects/SkeletonAnimController.h"

#include "engine/base/Logging.h"
#include "engine/skeleton/Skeleton.h"

namespace {

using enum ConstructionSkeletonType;

void ShowAfresh(Skeleton& skeleton) {
    SetActive(&skeleton, true);
    skeleton.Initialize();
}

// Handles start and end; idle and none merely show the skeleton afresh. An action passed with a
// type other than end is dropped.
void PlayWork(Skeleton& skeleton, ConstructionSkeletonType type, Action ended) {
    ShowAfresh(skeleton);
    if (type == start) {
        skeleton.Play(NameOf(start), false);
        // The queued idle loop takes over when the start animation is done.
        skeleton.Queue(NameOf(idle), true);
    } else if (type == end) {
        skeleton.Play(NameOf(end), false);
        skeleton.Completed.Add(&skeleton, [&skeleton, ended = std::move(ended)](std::string_view animation) {
            // Completions of other animations are ignored, so they neither hide the skeleton nor
            // run the action.
            if (animation != NameOf(end)) return;
            SetActive(&skeleton, false);
            Run(ended);
        });
    }
}

}  // namespace

void SkeletonAnimController::PlayConstruction(Skeleton* skeleton, ConstructionSkeletonType type, Action action) {
    if (!skeleton) return LogInfo("Skeleton is null");
    PlayWork(*skeleton, type, {});
    // PlayWork leaves idle to its caller, and only construction plays it directly.
    if (type == idle) skeleton->Play(NameOf(idle), true);
    Run(std::move(action));
}

void SkeletonAnimController::PlayUpgrade(Skeleton* skeleton, ConstructionSkeletonType type, Action action) {
    if (!skeleton) return LogError("Skeleton is null");
    PlayWork(*skeleton, type, std::move(action));
}

void SkeletonAnimController::PlayAnimation(Skeleton* skeleton, std::string_view name, Action action, bool loop) {
    if (!skeleton) return;
    ShowAfresh(*skeleton);
    skeleton->Play(name, loop);
    // The animation's name is not checked here, so a looping animation runs the action after each
    // round.
    if (action) skeleton->Completed.Add(skeleton, [action = std::move(action)](std::string_view) { action(); });
}
