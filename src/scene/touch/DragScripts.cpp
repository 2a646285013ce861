/*
 * Moves a node with the pointer in world space: one routine ends by itself on release, while the
 * other component is switched by `Play` and `End` and follows in `Update`.
 */
#include "scene/touch/DragScripts.h"

#include "engine/input/Input.h"
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(zkDragScript, Component);
REGISTER_COMPONENT(zkDragScriptUpdate, Component);

namespace {

Vec2 PointerInWorld() {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(Input::Pointer()) : Vec2{0};
}

}  // namespace

Routine zkDragScript::OnDrag() {
    // Measured once, before the loop, so the grabbed spot stays under the pointer: node at (5, 2),
    // pointer at (4, 2), offset (1, 0).
    const Vec2 offset = GetNode().WorldPosition() - PointerInWorld();
    while (Input::PointerHeld()) {
        GetNode().SetWorldPosition(PointerInWorld() + offset);
        co_await NextFrame{};
    }
}

void zkDragScriptUpdate::Describe(Schema<zkDragScriptUpdate>& schema) {
    schema.Handler("Play", &zkDragScriptUpdate::Play);
    schema.Handler("End", &zkDragScriptUpdate::End);
}

void zkDragScriptUpdate::Play() {
    mStatus = CommonStatus::Play;
    GetNode().SetWorldPosition(PointerInWorld());
}

void zkDragScriptUpdate::Update() {
    if (mStatus == CommonStatus::Play && Input::PointerHeld()) GetNode().SetWorldPosition(PointerInWorld());
}
