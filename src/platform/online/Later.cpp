/*
 * Queues actions and runs them in the order they came when a frame starts.
 */
#include "platform/online/Later.h"

#include <utility>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/scene/Engine.h"

namespace {

struct Pending {
    std::vector<Action> actions;

    Pending() {
        Engine::FrameStarted().Add([this] {
            // The queue is emptied before the loop, so an action that queues another leaves it for
            // the following frame and does not change the vector being walked.
            for (const Action& action : std::exchange(actions, {})) action();
        });
    }
};

}  // namespace

void RunNextFrame(Action action) {
    Immortal<Pending>().actions.push_back(std::move(action));
}
