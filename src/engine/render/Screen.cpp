/*
 * Holds the window's size and the required size, and fires the event when either changes, after
 * storing it.
 */
#include "engine/render/Screen.h"

#include <utility>

#include "engine/base/Immortal.h"
#include "engine/host/Graphics.h"
#include "engine/host/Host.h"

namespace {

struct State {
    Vec2 size = Screen::kDesignSize;
    Vec2 required = Screen::kDesignSize;
    Event<> resized;
};

}  // namespace

Vec2 Screen::Size() {
    return Immortal<State>().size;
}

Vec2 Screen::ViewSize() {
    const State& state = Immortal<State>();
    const Vec2 unitsPerPixel = state.required / state.size;
    // The tighter axis decides: 640 by 1136 units in 1280 by 1704 pixels show about 853 by 1136.
    return state.size * std::max(unitsPerPixel.x, unitsPerPixel.y);
}

void Screen::SetRequiredSize(Vec2 size) {
    if (std::exchange(Immortal<State>().required, size) != size) Resized()();
}

Event<>& Screen::Resized() {
    return Immortal<State>().resized;
}

void Screen::Refresh() {
    const Graphics* graphics = TheHost().graphics;
    // At least one pixel each way, since `ViewSize` divides by it.
    const Vec2 size = graphics ? Vec2(glm::max(graphics->ScreenSize(), 1)) : kDesignSize;
    if (std::exchange(Immortal<State>().size, size) != size) Resized()();
}
