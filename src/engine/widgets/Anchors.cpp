/*
 * Ties nodes to the window and to each other: one component requests a minimum view size, one
 * copies the view's size at creation and on resizing, and one follows a target in each late
 * update.
 */
#include "engine/widgets/Anchors.h"

#include "engine/layout/Schema.h"
#include "engine/render/Screen.h"

REGISTER_COMPONENT(UIRoot, Component);
REGISTER_COMPONENT(FitScreen, Component);
REGISTER_COMPONENT(Anchor, Component);

UIRoot::UIRoot() : mManualSize(Screen::kDesignSize) {}

void UIRoot::SetManualHeight(float height) {
    mManualSize.y = height;
    Screen::SetRequiredSize(mManualSize);
}

void UIRoot::OnEnable() {
    Screen::SetRequiredSize(mManualSize);
}

void FitScreen::OnCreate() {
    Screen::Resized().Add(this, &FitScreen::Fit);
    Fit();
}

void FitScreen::OnDestroy() {
    Screen::Resized().Remove(this);
}

void FitScreen::Fit() {
    GetNode().SetSize(Screen::ViewSize());
}

void Anchor::Describe(Schema<Anchor>& schema) {
    schema.Field("target", &Anchor::target);
    schema.Field("point", &Anchor::point);
    schema.Field("offset", &Anchor::offset);
    schema.Field("cover", &Anchor::cover);
}

void Anchor::LateUpdate() {
    if (!target) return;
    Node& node = GetNode();
    if (cover) node.SetSize(target->Size());
    // When covering, the node's own pivot picks the matching point of the target, so that equal
    // boxes line up. The offset is in the target's local units.
    node.SetWorldPosition(target->LocalToWorld(target->Box().At(cover ? node.Pivot() : point) + offset));
}
