/*
 * Keeps a list of the enabled colliders and finds those under a point. Both lookups convert the
 * point to root units and leave the hit test to `Holds`. Where several hit, `IsInFront` ranks them
 * by drawing order and then by place in the tree. `OnEnable` and `OnDisable` maintain the list
 * that both lookups walk.
 */
#include "engine/input/Collider.h"

#include "engine/base/Immortal.h"
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

REGISTER_COMPONENT(Collider, Component);

namespace {

std::vector<Collider*>& Running() {
    return Immortal<std::vector<Collider*>>();
}

int LevelOf(const Node* node) {
    int level = 0;
    while ((node = node->Parent())) ++level;
    return level;
}

// Compares in depth-first order, where a parent precedes its children. The deeper node is first
// lifted to the other's level. If they then meet, one is an ancestor of the other and the deeper
// one is later; otherwise both climb to siblings, whose index decides.
bool ComesLaterInTree(const Node* a, const Node* b) {
    const int levelA = LevelOf(a);
    const int levelB = LevelOf(b);
    for (int level = levelA; level > levelB; --level) a = a->Parent();
    for (int level = levelB; level > levelA; --level) b = b->Parent();
    if (a == b) return levelA > levelB;
    for (; a->Parent() != b->Parent(); b = b->Parent()) a = a->Parent();
    return a->SiblingIndex() > b->SiblingIndex();
}

bool IsInFront(const Collider* a, const Collider* b) {
    const auto order = Placement::Of(a->GetNode()).order <=> Placement::Of(b->GetNode()).order;
    return order == 0 ? ComesLaterInTree(&a->GetNode(), &b->GetNode()) : order > 0;
}

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("size", &Collider::mSize);
    schema.Field("offset", &Collider::mOffset);
    schema.Field("radius", &Collider::mRadius);
    schema.Field("margin", &Collider::mMargin);
    schema.Field("trigger", &Collider::mTrigger);
}

const std::vector<Collider*>& Collider::All() {
    return Running();
}

std::vector<Collider*> Collider::CastPoint(Vec2 worldPoint, Layer layer) {
    std::vector<Collider*> hits;
    for (Collider* collider : Running()) {
        if (collider->Holds(worldPoint * kUnitsPerWorldUnit) && collider->GetNode().GetLayer() == layer) {
            hits.push_back(collider);
        }
    }
    std::ranges::sort(hits, IsInFront);
    return hits;
}

Collider* Collider::AtScreenPoint(Vec2 point) {
    const auto& cameras = Camera::All();
    // Later cameras are asked first, and the first one with a hit ends the search, whatever the
    // order of colliders seen by earlier cameras.
    for (auto last = cameras.rbegin(); last != cameras.rend(); ++last) {
        const Camera* camera = *last;
        const Vec2 rootPoint = camera->ScreenToWorld(point) * kUnitsPerWorldUnit;
        Collider* front = nullptr;
        for (Collider* collider : Running()) {
            if (collider->mTrigger || !camera->Shows(collider->GetNode().GetLayer())) continue;
            if (collider->Holds(rootPoint) && (!front || IsInFront(collider, front))) front = collider;
        }
        if (front) return front;
    }
    return nullptr;
}

void Collider::SetBox(Vec2 size, Vec2 offset) {
    mSize = size;
    mOffset = offset;
    // A radius above 0 would make `Area` and `Holds` go on treating the shape as a circle.
    mRadius = 0;
}

void Collider::SetCircle(float radius, Vec2 offset) {
    mRadius = radius;
    mOffset = offset;
}

Rect Collider::Area() const {
    // The margin applies to boxes only.
    if (mRadius > 0) return Rect::Around(mOffset, Vec2{mRadius * 2});
    return (mSize ? Rect::Around(mOffset, *mSize) : GetNode().Box()).Grown(mMargin);
}

bool Collider::Holds(Vec2 rootPoint) const {
    const Affine& toRoot = GetNode().ToRoot();
    // Rejects most misses before the inverse is computed. The exact test follows in the node's own
    // coordinates, where a turned box is upright.
    if (!toRoot(Area()).Contains(rootPoint)) return false;
    const auto toLocal = toRoot.Inverse();
    // A node scaled to zero has no inverse and holds no point.
    if (!toLocal) return false;
    const Vec2 point = (*toLocal)(rootPoint);
    if (mRadius > 0 ? glm::distance(point, mOffset) > mRadius : !Area().Contains(point)) return false;
    const auto clip = Placement::Of(GetNode()).clip;
    return !clip || clip->Contains(rootPoint);
}

void Collider::OnEnable() {
    Running().push_back(this);
}

void Collider::OnDisable() {
    std::erase(Running(), this);
}
