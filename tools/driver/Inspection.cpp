#include "tools/driver/Inspection.h"

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Label.h"

namespace {

// How many points each way from a target's middle are tried.
constexpr int kProbeReach = 6;

// What the clip and the window leave of an area of the node.
Rect InWindow(const Camera& camera, const Node& node, const Rect& area) {
    Rect shown = node.ToRoot()(area).Intersection(camera.View());
    if (const auto clip = Placement::Of(node).clip) shown = shown.Intersection(*clip);
    return shown.IsEmpty() ? Rect{} : camera.ToWindow()(shown);
}

// Fractions of a rectangle, from its middle outwards.
const std::vector<Vec2>& Probes() {
    static const std::vector<Vec2> probes = [] {
        std::vector<Vec2> grid;
        for (int y = -kProbeReach; y <= kProbeReach; ++y) {
            for (int x = -kProbeReach; x <= kProbeReach; ++x)
                grid.push_back(0.5f + Vec2(x, y) / (2 * kProbeReach + 1.0f));
        }
        std::ranges::stable_sort(grid, {}, [](Vec2 probe) { return glm::distance(probe, Vec2(0.5f)); });
        return grid;
    }();
    return probes;
}

std::string HandlerOf(const Node& node) {
    for (const auto& component : node.Components()) {
        const auto* listener = dynamic_cast<const PointerListener*>(component.get());
        if (!listener || !component->IsRunning()) continue;
        if (std::string name = listener->TargetName(); !name.empty()) return name;
    }
    return {};
}

// Whether a box lies over all of this part of the window, as the shade behind a popup does.
bool Covers(const Collider& collider, const Rect& rect) {
    const Node& node = collider.GetNode();
    return collider.Radius() == 0 && std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
               const Rect box = InWindow(*camera, node, collider.Area()).Grown(0.5f);
               return camera->Shows(node.GetLayer()) && box.Contains(rect.At({0, 0})) && box.Contains(rect.At({1, 1}));
           });
}

std::optional<SeenTarget> AsTarget(const Node& node) {
    const Collider* collider = node.Get<Collider>();
    const std::string handler = collider ? HandlerOf(node) : "";
    if (handler.empty()) return std::nullopt;

    for (const Camera* camera : Camera::All()) {
        const Rect rect = InWindow(*camera, node, collider->Area());
        if (!camera->Shows(node.GetLayer()) || rect.IsEmpty()) continue;
        for (const Vec2 probe : Probes()) {
            const Vec2 point = rect.At(probe);
            const Collider* hit = Collider::AtScreenPoint({point.x, Screen::Size().y - point.y});
            if (hit && &hit->GetNode() == &node) return SeenTarget{node.Path(), handler, rect, point};
            // Most of the street is covered most of the time, and each probe asks every collider.
            if (hit && probe == Probes().front() && Covers(*hit, rect)) break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<SeenLabel> VisibleLabels() {
    std::vector<SeenLabel> labels;
    for (const Camera* camera : Camera::All()) {
        for (const Renderer::Visible& visible : Renderer::Gather(*camera)) {
            auto* label = dynamic_cast<Label*>(visible.drawable);
            if (!label || label->GetColor().a <= 0) continue;
            const Rect rect = InWindow(*camera, label->GetNode(), label->TextBox());
            if (!rect.IsEmpty()) labels.push_back({label->GetNode().Path(), label->PlainText(), rect});
        }
    }
    return labels;
}

std::vector<SeenTarget> ReachableTargets() {
    std::vector<SeenTarget> targets;
    for (const Node* node : Node::Root().Subtree()) {
        if (auto target = AsTarget(*node)) targets.push_back(std::move(*target));
    }
    return targets;
}
