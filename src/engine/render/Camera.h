#pragma once

#include "engine/scene/Node.h"

// Shows the nodes of some layers, centred on its own node. Screen points are pixels from the bottom left, and
// viewport points run from (0, 0) there to (1, 1).
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    // The running cameras, in the order in which they draw.
    static const std::vector<Camera*>& All();
    // The one that draws last, which is the interface's. Null without any.
    static Camera* Main();

    // 1 shows `Screen::ViewSize`, and 2 twice as much each way.
    float OrthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float size) { mOrthographicSize = size; }
    bool Shows(Layer layer) const;
    const std::vector<Layer>& ShownLayers() const { return mShows; }
    Color Background() const { return mBackground; }
    // The part of the viewport that it draws in. The picture is cut, not squeezed.
    Rect Scissor() const { return mScissor; }
    void SetScissor(Rect part) { mScissor = part.Intersection({{0, 0}, {1, 1}}); }

    // What it shows, in the layout units of the root.
    Rect View() const;
    bool Sees(Vec2 worldPoint) const { return View().Contains(worldPoint * kUnitsPerWorldUnit); }
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    // From the layout units of the root to window pixels, which count from the top left.
    Affine ToWindow() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float mOrthographicSize = 1;
    Rect mScissor{{0, 0}, {1, 1}};
    int mOrder = 0;
    std::vector<Layer> mShows{Layer::Default, Layer::UI};
    Color mBackground = Color::Rgb(0x000000);
};

// While it is enabled, tints all that the camera on its node shows.
class ColorFilter final : public Component {
public:
    static void Describe(Schema<ColorFilter>& schema);

    Color tint;
};
