/*
 * Lists the texts and tap targets on screen by walking the cameras and converting boxes from node
 * space through root space to window pixels. Labels come from what the renderer gathers for a
 * camera. Targets come from the colliders, cut to what their camera shows and then hit-tested, so
 * that a covered one drops out.
 */
#include "engine/widgets/Inspect.h"

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Label.h"

namespace {

// The first running listener with a name that is not empty speaks for the node.
std::string TargetNameOf(const Node& node) {
    for (const auto& component : node.Components()) {
        const auto* listener = dynamic_cast<const PointerListener*>(component.get());
        if (!listener || !component->IsRunning()) continue;
        if (std::string name = listener->TargetName(); !name.empty()) return name;
    }
    return {};
}

// Tries the middle first, then points nearer the edges.
std::optional<Vec2> ReachablePoint(const Collider& collider, const Rect& rect) {
    constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = rect.At({x, y});
            // Window points count y from the top and the hit test from the bottom, hence the flip.
            // Another collider in front makes the comparison fail. A target that is open only
            // between the 25 sample points is not found.
            if (Collider::AtScreenPoint({point.x, Screen::Size().y - point.y}) == &collider) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Inspect::LabelInfo> Inspect::Labels() {
    std::vector<LabelInfo> labels;
    for (const Camera* camera : Camera::All()) {
        for (const Renderer::Visible& visible : Renderer::Gather(*camera)) {
            auto* label = dynamic_cast<Label*>(visible.drawable);
            if (!label || label->Text().empty()) continue;
            const Node& node = label->GetNode();
            labels.push_back({node.Path(), label->PlainText(), (camera->ToWindow() * node.ToRoot())(label->TextBox())});
        }
    }
    return labels;
}

std::vector<Inspect::TargetInfo> Inspect::Targets() {
    std::vector<TargetInfo> targets;
    for (const Camera* camera : Camera::All()) {
        for (const Collider* collider : Collider::All()) {
            const Node& node = collider->GetNode();
            if (!camera->Shows(node.GetLayer())) continue;
            // A node without a clip is limited by the camera's view alone.
            const Rect shown = Placement::Of(node).clip.value_or(camera->View()).Intersection(camera->View());
            const Rect area = node.ToRoot()(collider->Area()).Intersection(shown);
            const std::string handler = area.IsEmpty() ? "" : TargetNameOf(node);
            if (handler.empty()) continue;
            const Rect rect = camera->ToWindow()(area);
            if (const auto point = ReachablePoint(*collider, rect))
                targets.push_back({node.Path(), handler, rect, *point});
        }
    }
    return targets;
}
