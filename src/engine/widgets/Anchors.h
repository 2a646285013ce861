#pragma once

#include "engine/scene/Node.h"

// The top of an interface: it says how many layout units the window must show at least.
class UIRoot final : public Component {
public:
    float ManualWidth() const { return mManualSize.x; }
    float ManualHeight() const { return mManualSize.y; }
    void SetManualHeight(float height);

    UIRoot();
    void OnEnable() override;

private:
    Vec2 mManualSize;
};

// Keeps its node as large as the interface's view, so that children can anchor to the edges of the window.
class FitScreen final : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Fit();
};

// Keeps its node on a node elsewhere under the same camera.
class Anchor final : public Component {
public:
    static void Describe(Schema<Anchor>& schema);

    Ref<Node> target;
    // The point of the target's box, given like a pivot.
    Vec2 point{0.5f};
    Vec2 offset{0};
    // Also takes the target's size.
    bool cover = false;

    void LateUpdate() override;
};
