#pragma once

#include <optional>

#include "engine/scene/Node.h"

class Camera;
class ExpandCameraScript;

// Lets the player pan the street camera, fling it, and zoom it by pinch, wheel or keys.
class SwipeCameraMove final : public Component {
public:
    static void Describe(Schema<SwipeCameraMove>& schema);

    // Ends a drag or a glide.
    void InitPosition();
    // One frame's worth each.
    void ZoomIn();
    void ZoomOut();
    void MoveCamera();
    void CameraDragMove() { MoveCamera(); }

    void TouchDown();
    void TouchDrag();
    void TouchUp();
    // The pressed mouse is the first finger.
    void mouseDown() { TouchDown(); }
    void mouseDrag() { TouchDrag(); }

    void LateUpdate() override;

private:
    void Zoom(float change);
    void Pinch(float distance);
    void Glide();

    Ref<ExpandCameraScript> expandCameraScript;
    Ref<Camera> ingameCamera;
    float zoomspeed = 1.5f;
    float ZoomInMax = 1;
    float ZoomOutMax = 2;
    // A pinch has zoomed since the last finger was lifted.
    bool zoomTriger = false;
    float m_OldTouchDistance = 0;

    // These three are along x, in world units. There is an offset only during a drag.
    std::optional<float> _offset;
    float _curPosition = 0;
    float _velocity = 0;
    bool _underInertia = false;
    float _time = 0;
};
