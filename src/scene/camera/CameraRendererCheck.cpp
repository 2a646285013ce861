/*
 * Tests the node's world position against the main camera each frame and switches the skeleton to
 * match.
 */
#include "scene/camera/CameraRendererCheck.h"

#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"

REGISTER_COMPONENT(CameraRendererCheck, Component);

void CameraRendererCheck::Describe(Schema<CameraRendererCheck>& schema) {
    schema.Field("mAnimation", &CameraRendererCheck::mAnimation);
}

bool CameraRendererCheck::IsVisibleToCamera(const Node& target) {
    // Without a main camera nothing counts as visible, so the skeleton is switched off.
    return Camera::Main() && IsTargetVisible(*Camera::Main(), target);
}

bool CameraRendererCheck::IsTargetVisible(const Camera& camera, const Node& target) {
    return camera.Sees(target.WorldPosition());
}

void CameraRendererCheck::Update() {
    SetEnabled(mAnimation, IsVisibleToCamera(GetNode()));
}
