/*
 * Turns wheel, fingers and keys into zooming and sideways movement of the street camera. Each
 * frame LateUpdate takes the wheel first, then chooses between a touch on the interface, a pinch
 * and a drag, and takes the keys last. A drag leaves its last step in _velocity, which Glide uses
 * up after the release. Positions go through ExpandCameraScript, which holds them within the
 * street's limits.
 */
#include "scene/camera/SwipeCameraMove.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "scene/camera/ExpandCameraScript.h"
#include "screens/street/hud/GameUI.h"
#include "ui/popups/PopupUI.h"

REGISTER_COMPONENT(SwipeCameraMove, Component);

namespace {

// The longest glide, in seconds.
constexpr float SmoothTime = 2;
constexpr float kZoomPerNotch = 0.1f;

float FingerX() {
    return Camera::Main()->ScreenToWorld(Input::Pointer()).x;
}

bool IsPointerOnStreetButton(const Camera& camera) {
    const auto hits = Collider::CastPoint(camera.ScreenToWorld(Input::Pointer()), Layer::InGame);
    // Looks at every hit, as the button need not be the first collider under the pointer.
    return std::ranges::any_of(hits, [](const Collider* hit) { return hit->GetNode().Tag() == "IngameUI"; });
}

// The interface-touch flag tells where the last press was, and the mouse may have moved on since.
bool IsWheelOverStreet() {
    const Collider* hit = Collider::AtScreenPoint(Input::WheelPoint());
    return !hit || hit->GetNode().GetLayer() != Layer::UI || hit->GetNode().Tag() == "DragCamera";
}

}  // namespace

void SwipeCameraMove::Describe(Schema<SwipeCameraMove>& schema) {
    schema.Field("expandCameraScript", &SwipeCameraMove::expandCameraScript);
    schema.Field("ingameCamera", &SwipeCameraMove::ingameCamera);
    schema.Field("zoomspeed", &SwipeCameraMove::zoomspeed);
    schema.Field("ZoomInMax", &SwipeCameraMove::ZoomInMax);
    schema.Field("ZoomOutMax", &SwipeCameraMove::ZoomOutMax);
}

void SwipeCameraMove::LateUpdate() {
    // Turning the wheel by +1 takes 0.1 off the size, say from 1.4 to 1.3, and so brings the
    // street closer.
    if (Input::Wheel() != 0 && IsWheelOverStreet()) Zoom(-Input::Wheel() * kZoomPerNotch);

    const auto touches = Input::Touches();
    bool& onInterface = GameUI::Instance()->muitouch;
    if (!touches.empty() && IsPointerOnStreetButton(*ingameCamera)) onInterface = true;
    if (onInterface) {
        InitPosition();
    } else if (touches.size() == 2) {
        Pinch(glm::distance(touches[0].position, touches[1].position));
    } else {
        // After a pinch the finger that remains must not drag the street. The flag falls only once
        // no finger is left, and after this test, so dragging resumes in the next frame at the
        // earliest.
        if (!zoomTriger) MoveCamera();
        if (touches.empty()) zoomTriger = false;
    }

    // The interface-touch flag tells where the pointer rests, which is nothing to the keys. An open popup holds them
    // back, as it holds back the wheel over it.
    if (PopupUI::popupStack().empty()) {
        if (Input::KeyHeld(Key::Z)) ZoomOut();
        if (Input::KeyHeld(Key::X)) ZoomIn();
    }
}

void SwipeCameraMove::InitPosition() {
    _offset.reset();
    _velocity = 0;
    _underInertia = false;
}

void SwipeCameraMove::ZoomIn() {
    Zoom(-Time::Delta() * zoomspeed);
}

void SwipeCameraMove::ZoomOut() {
    Zoom(Time::Delta() * zoomspeed);
}

void SwipeCameraMove::Zoom(float change) {
    // ZoomInMax is the smallest size and ZoomOutMax the largest; clamp requires them in that
    // order.
    ingameCamera->SetOrthographicSize(std::clamp(ingameCamera->OrthographicSize() + change, ZoomInMax, ZoomOutMax));
    expandCameraScript->checkZoomCameraPosition();
}

void SwipeCameraMove::Pinch(float distance) {
    InitPosition();
    // A stored 0 means there is nothing to compare with yet, so the first distance causes no zoom.
    if (m_OldTouchDistance == 0) m_OldTouchDistance = distance;
    const float before = std::exchange(m_OldTouchDistance, distance);
    LogInfo(Format("Delta = {0}", std::abs(distance - before)));
    if (before == distance) return;
    zoomTriger = true;
    // Only the direction counts: from 200 to 260 pixels zooms in by one frame's step of zoomspeed,
    // as a larger spread would.
    if (before < distance) {
        ZoomIn();
    } else {
        ZoomOut();
    }
}

void SwipeCameraMove::MoveCamera() {
    if (Input::PointerPressed()) {
        TouchDown();
    } else if (Input::PointerHeld()) {
        TouchDrag();
    } else if (Input::PointerReleased()) {
        TouchUp();
    }
    Glide();
}

void SwipeCameraMove::TouchDown() {
    InitPosition();
    _curPosition = GetNode().WorldPosition().x;
    // The sum stays fixed during the drag. With the camera at 3 and the finger at 5 it is 8; when
    // the finger reads 4, the target is 4, so the camera goes right as the finger goes left.
    _offset = _curPosition + FingerX();
}

void SwipeCameraMove::TouchDrag() {
    // A finger that came down on the interface, or in a pinch, takes hold where it is now.
    if (!_offset) return TouchDown();
    const float target = *_offset - FingerX();
    // The step of this frame, not a speed per second. A finger that rests before it lifts leaves
    // 0, and nothing glides.
    _velocity = target - std::exchange(_curPosition, target);
    expandCameraScript->CameraSwipe(target * kUnitsPerWorldUnit);
}

void SwipeCameraMove::TouchUp() {
    _offset.reset();
    _underInertia = true;
}

void SwipeCameraMove::Glide() {
    if (!_underInertia || _time > SmoothTime) {
        // This also runs during a drag, so each glide starts from a _time of 0.
        _time = 0;
        _underInertia = false;
        return;
    }
    expandCameraScript->CameraSwipe(GetNode().Position().x + _velocity * kUnitsPerWorldUnit);
    // The braking grows with the time: at 0.25 seconds a velocity of 4 drops to 3 in one frame,
    // and at 1 second nothing is left of it.
    _velocity = Lerp(_velocity, 0.0f, _time);
    _time += Time::SmoothDelta();
}
