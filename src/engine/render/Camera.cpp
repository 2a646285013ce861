/*
 * Keeps the enabled cameras in a shared list sorted by drawing order, and converts between
 * viewport, screen, world and window coordinates. The conversions build on View, so they follow
 * the camera's node, its orthographic size and the screen.
 */
#include "engine/render/Camera.h"

#include "engine/base/Immortal.h"
#include "engine/layout/Schema.h"
#include "engine/render/Screen.h"

REGISTER_COMPONENT(Camera, Component);
REGISTER_COMPONENT(ColorFilter, Component);

namespace {

std::vector<Camera*>& Running() {
    return Immortal<std::vector<Camera*>>();
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.MakesNode();
    schema.Field("orthographicSize", &Camera::mOrthographicSize);
    schema.Field("order", &Camera::mOrder);
    schema.Field("shows", &Camera::mShows);
    schema.Field("background", &Camera::mBackground);
}

const std::vector<Camera*>& Camera::All() {
    return Running();
}

Camera* Camera::Main() {
    return Running().empty() ? nullptr : Running().back();
}

void Camera::OnEnable() {
    // Inserts after cameras of equal order, so the one enabled last draws last and becomes Main.
    // The search relies on orders staying unchanged while cameras are in the list.
    Running().insert(std::ranges::upper_bound(Running(), mOrder, {}, &Camera::mOrder), this);
}

void Camera::OnDisable() {
    std::erase(Running(), this);
}

bool Camera::Shows(Layer layer) const {
    return std::ranges::find(mShows, layer) != mShows.end();
}

Rect Camera::View() const {
    return Rect::Around(GetNode().ToRoot().origin, Screen::ViewSize() * mOrthographicSize);
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    return View().At(point) / kUnitsPerWorldUnit;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return ViewportToWorld(point / Screen::Size());
}

Affine Camera::ToWindow() const {
    const Rect view = View();
    const float scale = Screen::Size().y / view.Size().y;
    // Flips y, since window pixels count downward: the view's top left lands on (0, 0), and its
    // bottom edge on the screen's height.
    return {{scale, 0}, {0, -scale}, Vec2{-view.min.x, view.max.y} * scale};
}

void ColorFilter::Describe(Schema<ColorFilter>& schema) {
    schema.Field("tint", &ColorFilter::tint);
}
