/*
 * Follows each finger from press to lift and calls the listeners of the collider that it came down
 * on. `Begin` records a `Press` under the finger's id, and `Move` and `End` work from that record,
 * wherever the finger is by then. The wheel has no record and goes to the nearest drag listener
 * under the mouse.
 */
#include "engine/input/PointerRouter.h"

#include <map>

#include "engine/base/Immortal.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

// A finger that moves further than this many layout units drags, and no longer clicks.
constexpr float kDragDistance = 20;

struct Press {
    Ref<Collider> collider;
    Ref<Camera> camera;
    Ref<Component> dragged;
    Vec2 start;
    bool isDrag = false;

    // Null without a camera too, so callers may use `camera` once they have a listener.
    DragListener* Dragged() const { return camera ? dynamic_cast<DragListener*>(dragged.Get()) : nullptr; }
};

using Presses = std::map<int, Press>;

void Tell(const Collider* collider, void (PointerListener::*hook)(), bool runningOnly) {
    if (!collider) return;
    const Node& node = collider->GetNode();
    // The index, the size and `IsAlive` are checked anew each round, because a hook may change the
    // components or destroy the node.
    for (size_t i = 0; i < node.Components().size() && node.IsAlive(); ++i) {
        Component* component = node.Components()[i].get();
        auto* listener = dynamic_cast<PointerListener*>(component);
        if (listener && (!runningOnly || component->IsRunning())) (listener->*hook)();
    }
}

Component* NearestDragListener(const Collider& collider) {
    for (const Node* node = &collider.GetNode(); node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->IsRunning() && dynamic_cast<DragListener*>(component.get())) return component.get();
        }
    }
    return nullptr;
}

// Some camera must show the node, as the result of the search is dereferenced at once. `Begin`
// meets this, since `AtScreenPoint` returns only colliders that a camera shows.
Camera* CameraShowing(const Node& node) {
    const auto& cameras = Camera::All();
    return *std::find_if(cameras.rbegin(), cameras.rend(), [&](const Camera* c) { return c->Shows(node.GetLayer()); });
}

void Begin(const Touch& touch, Presses& presses) {
    Collider* collider = Collider::AtScreenPoint(touch.position);
    if (!collider) return;
    Press& press = presses[touch.fingerId];
    press = {collider, CameraShowing(collider->GetNode()), NearestDragListener(*collider), touch.position};
    // One finger at a time drags a thing.
    const auto dragsTheSame = [&](const auto& other) { return other.second.dragged == press.dragged; };
    // The new press is already in the map and counts itself, so 2 means that another finger holds
    // the same component.
    if (std::ranges::count_if(presses, dragsTheSame) > 1) press.dragged = nullptr;

    if (DragListener* dragged = press.Dragged()) dragged->OnGrab(press.camera->ScreenToWorld(touch.position));
    Tell(press.collider, &PointerListener::OnPress, true);
}

void Move(const Touch& touch, Press& press) {
    const float pixelsPerUnit = Screen::Size().y / Screen::ViewSize().y;
    // Once set, it stays, even if the finger returns to its start. With a screen 1920 pixels high
    // and a view of 960 units, a drag begins beyond 40 pixels.
    press.isDrag |= glm::distance(touch.position, press.start) > kDragDistance * pixelsPerUnit;
    if (DragListener* dragged = press.Dragged(); dragged && press.isDrag) {
        const Vec2 point = press.camera->ScreenToWorld(touch.position);
        dragged->OnDrag(point, point - press.camera->ScreenToWorld(touch.position - touch.delta));
    }
}

void End(const Touch& touch, const Press& press) {
    // Answers `OnGrab`, so it comes even when the finger never moved far enough to drag.
    if (DragListener* dragged = press.Dragged()) dragged->OnDrop();
    Tell(press.collider, &PointerListener::OnRelease, false);
    // What has been covered or hidden since the press is not clicked.
    if (touch.phase == TouchPhase::Ended && !press.isDrag && Collider::AtScreenPoint(press.start) == press.collider) {
        Tell(press.collider, &PointerListener::OnClick, true);
    }
}

void TurnWheel() {
    const Collider* collider = Collider::AtScreenPoint(Input::WheelPoint());
    if (!collider) return;
    if (auto* listener = dynamic_cast<DragListener*>(NearestDragListener(*collider))) listener->OnWheel(Input::Wheel());
}

}  // namespace

void PointerRouter::Dispatch() {
    auto& presses = Immortal<Presses>();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Begin(touch, presses);
        const auto found = presses.find(touch.fingerId);
        // A finger that came down on no collider has no record and is passed over until it lifts.
        if (found == presses.end()) continue;
        if (touch.delta != Vec2{0}) Move(touch, found->second);
        // The record leaves the map before the hooks run.
        if (touch.IsLifted()) End(touch, presses.extract(found).mapped());
    }
    if (Input::Wheel() != 0) TurnWheel();
}
