#include "engine/render/Renderer.h"

#include "engine/base/Immortal.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"

namespace {

using Renderer::Visible;

// A subtree's reach is measured one step at a time, which can round a little differently from its drawables' bounds.
constexpr float kRoundingSlack = 1;

struct Gatherer {
    const Camera& camera;
    Rect view;
    std::vector<Visible>& found;
    size_t visited = 0;

    bool KnowsReach(const Node& node, Layer layer) const {
        return std::ranges::all_of(camera.ShownLayers(), [&](Layer shown) { return node.KnowsReach(layer, shown); });
    }

    // Whether the node or any below it may draw in the view and the clip that it inherits.
    bool MayShow(const Node& node, Layer layer, const Placement& outer) const {
        std::optional<Rect> reach;
        for (const Layer shown : camera.ShownLayers()) {
            if (const auto part = node.Reach(layer, shown)) reach = reach ? reach->Union(*part) : *part;
        }
        if (!reach) return false;
        const Rect bounds = node.ToRoot()(*reach).Grown(kRoundingSlack);
        return bounds.Overlaps(view) && (!outer.clip || bounds.Overlaps(*outer.clip));
    }

    // How many siblings ahead the walk asks for a node, so that a crowd's nodes arrive while the ones before are seen.
    static constexpr int kLookAhead = 6;

    void Visit(const Node& parent, const Placement& outer, Layer outerLayer) {
        for (int i = 0; i < kLookAhead && i < parent.ChildCount(); ++i) parent.Child(i)->Prefetch();
        for (int i = 0; const Node* node = parent.Child(i); ++i) {
            if (const Node* ahead = parent.Child(i + kLookAhead)) ahead->Prefetch();
            if (!node->IsActive() || node->Alpha() <= 0) continue;
            const Layer layer = node->OwnLayer().value_or(outerLayer);
            // A subtree that has changed is measured after it is walked, when all below it is known, so that it is
            // walked once.
            const bool known = KnowsReach(*node, layer);
            if (known && !MayShow(*node, layer, outer)) continue;
            ++visited;
            const Placement placement = outer.Enter(*node);
            Drawable* drawable = node->GetDrawable();
            if (drawable && drawable->IsRunning() && camera.Shows(layer)) {
                const Rect bounds = node->ToRoot()(drawable->Bounds());
                if (bounds.Overlaps(view) && (!placement.clip || bounds.Overlaps(*placement.clip))) {
                    found.push_back({drawable, placement, found.size()});
                }
            }
            Visit(*node, placement, layer);
            if (!known) {
                for (const Layer shown : camera.ShownLayers()) node->Reach(layer, shown);
            }
        }
    }
};

size_t gVisited = 0;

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
    Gatherer gatherer{camera, camera.View(), found};
    gatherer.Visit(Node::Root(), {}, Layer::Default);
    gVisited = gatherer.visited;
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

size_t Renderer::VisitedNodes() {
    return gVisited;
}

Color Renderer::Background() {
    return Camera::All().empty() ? Color::Rgb(0x000000) : Camera::All().front()->Background();
}
