/*
 * Checks on each fixed step whether a collider that hangs from a drag node overlaps this node's
 * own, with both areas brought into root coordinates so that they can be compared.
 */
#include "scene/startup/EnterUI.h"

#include "engine/input/Collider.h"
#include "engine/layout/Schema.h"

namespace {

// The name of the node that a dragged collider hangs from.
constexpr std::string_view drag = "DragObject";

Rect AreaInRoot(const Collider& collider) {
    return collider.GetNode().ToRoot()(collider.Area());
}

}  // namespace

REGISTER_COMPONENT(EnterUI, Component);

void EnterUI::FixedUpdate() {
    const Collider* own = GetNode().Get<Collider>();
    const auto isDraggedIn = [own](const Collider* other) {
        return other != own && other->GetNode().Parent()->Name() == drag &&
               AreaInRoot(*other).Overlaps(AreaInRoot(*own));
    };
    // Without an own collider the answer is false, and the test that dereferences it never runs.
    isEnter = own && std::ranges::any_of(Collider::All(), isDraggedIn);
}
