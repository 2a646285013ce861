#pragma once

#include "engine/scene/Node.h"

class Camera;
class Skeleton;

// Runs a skeleton only while the main camera sees its node.
class CameraRendererCheck final : public Component {
public:
    static void Describe(Schema<CameraRendererCheck>& schema);

    static bool IsVisibleToCamera(const Node& target);
    static bool IsTargetVisible(const Camera& camera, const Node& target);

    void Update() override;

private:
    Ref<Skeleton> mAnimation;
};
