#include "engine/render/Renderer.h"

#include "engine/base/Immortal.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"

namespace {

using Renderer::Visible;

struct Gatherer {
    const Camera& camera;
    Rect view;
    std::vector<Visible>& found;

    void Visit(const Node& parent, const Placement& outer, Layer outerLayer) {
        for (int i = 0; const Node* node = parent.Child(i); ++i) {
            if (!node->IsActive() || node->Alpha() <= 0) continue;
            const Placement placement = outer.Enter(*node);
            const Layer layer = node->OwnLayer().value_or(outerLayer);
            Drawable* drawable = node->GetDrawable();
            if (drawable && drawable->IsRunning() && camera.Shows(layer)) {
                const Rect bounds = node->ToRoot()(drawable->Bounds());
                if (bounds.Overlaps(view) && (!placement.clip || bounds.Overlaps(*placement.clip))) {
                    found.push_back({drawable, placement, found.size()});
                }
            }
            Visit(*node, placement, layer);
        }
    }
};

void Paint(const Camera& camera, Canvas& canvas) {
    const Affine toWindow = camera.ToWindow();
    const auto toPixels = [](Vec2 viewport) { return Vec2{viewport.x, 1 - viewport.y} * Screen::Size(); };
    const Rect window = Rect::Between(toPixels(camera.Scissor().min), toPixels(camera.Scissor().max));
    const auto* filter = camera.GetNode().Get<ColorFilter>();
    const Color tint = filter && filter->IsEnabled() ? filter->tint : Color{};
    for (const Visible& visible : Renderer::Gather(camera)) {
        const auto& clip = visible.placement.clip;
        canvas.Prepare(toWindow * visible.drawable->GetNode().ToRoot(), toWindow.x.x,
                       clip ? toWindow(*clip).Intersection(window) : window,
                       tint.WithAlpha(Clamp01(visible.placement.alpha)));
        visible.drawable->Draw(canvas);
    }
}

}  // namespace

const std::vector<Visible>& Renderer::Gather(const Camera& camera) {
    auto& found = Immortal<std::vector<Visible>>();
    found.clear();
    Gatherer{camera, camera.View(), found}.Visit(Node::Root(), {}, Layer::Default);
    std::ranges::sort(found, {}, [](const Visible& v) { return std::tie(v.placement.order, v.treeOrder); });
    return found;
}

std::span<const DrawBatch> Renderer::BuildFrame() {
    auto& canvas = Immortal<Canvas>();
    canvas.Clear();
    Screen::Refresh();
    for (const Camera* camera : Camera::All()) Paint(*camera, canvas);
    return canvas.Batches();
}

Color Renderer::Background() {
    return Camera::All().empty() ? Color::Rgb(0x000000) : Camera::All().front()->Background();
}
