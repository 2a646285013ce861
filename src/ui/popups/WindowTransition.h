#pragma once

#include "engine/scene/Node.h"

// Moves a window's content in and fades its back layer in, and undoes both before the window goes.
class WindowTransition final : public Component {
public:
    static void Describe(Schema<WindowTransition>& schema);

    void OnWindowAdded();
    // Destroys or hides the node when the transition is over.
    void OnWindowRemove();

private:
    Routine Play(bool opening);

    Ref<Node> mContent;
    Ref<Node> mBackLayer;
    Vec2 mStartPosition{0};
    float mDuration = 0.25f;
    bool mDestroyOnClose = true;
    Vec2 mRestPosition{0};
};

// These tell whether the window has a transition, which has then taken over.
namespace ExtentionMethods {

bool OnWindowLoad(Node& window);
bool OnWindowRemove(Node& window);

}  // namespace ExtentionMethods
