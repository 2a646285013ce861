/*
 * Keeps the tree of nodes, in which a parent owns its children, and the values derived from it.
 * Setters mark derived values as out of date; ToParent, ToRoot and Reach work them out when next
 * asked and store them in mutable fields. Stale transforms spread down the tree, stale reaches
 * spread up. Hooks of components may change the tree while it is walked, so flags are settled
 * before hooks run, and destroyed nodes stay in memory until FreeDestroyed.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/layout/Schema.h"
#include "engine/render/Drawable.h"

namespace {

struct Graveyard {
    std::vector<std::unique_ptr<Node>> nodes;
};

// The bit of the drawn layers for drawables that take the node's layer from above.
constexpr uint8_t kInheritedLayer = 1 << kLayerCount;
constexpr uint8_t kEveryLayer = kInheritedLayer - 1;

uint8_t BitOf(Layer layer) {
    return static_cast<uint8_t>(1 << static_cast<int>(layer));
}

// Turns the inherited bit into the bit of `own` and leaves the others alone: 0b1001 with UI as
// `own` gives 0b0001 | 0b0010 = 0b0011.
uint8_t Resolved(uint8_t layers, Layer own) {
    return layers & kInheritedLayer ? (layers & kEveryLayer) | BitOf(own) : layers;
}

}  // namespace

Node& Node::Root() {
    static Node* const root = new Node();
    return *root;
}

Node& Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node());
    Node& created = *node;
    created.mName = std::move(name);
    (parent ? *parent : Root()).Adopt(std::move(node));
    return created;
}

// Works in passes over the whole subtree: mark, deactivate, let components react, call OnDestroy,
// expire, detach. A call from a hook on this node or one below returns at once, since the mark is
// already set.
void Node::Destroy() {
    if (mDying) return;
    MarkDying();
    UpdateActiveInTree();
    ReconcileComponents();
    for (Node* node : Subtree()) {
        for (size_t i = 0; i < node->mComponents.size(); ++i) {
            Component& component = *node->mComponents[i];
            if (std::exchange(component.mCreated, false)) component.OnDestroy();
        }
    }
    // Gathered anew, so that nodes which a hook has added below are expired too.
    for (Node* node : Subtree()) {
        node->Expire();
        for (const auto& component : node->mComponents) component->Expire();
    }
    Immortal<Graveyard>().nodes.push_back(Detach());
}

void Node::MarkDying() {
    mDying = true;
    for (const auto& child : mChildren) child->MarkDying();
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::FreeDestroyed() {
    Immortal<Graveyard>().nodes.clear();
}

void Node::KeepAcrossScenes() {
    mKept = true;
    // Fixes the inherited layer as the node's own before the move, or it would take that of the
    // root instead.
    SetLayer(GetLayer());
    SetParent(nullptr);
}

std::string Node::Path() const {
    if (!mParent) return mName;
    int namesakes = 0;
    int rank = 0;
    for (const auto& sibling : mParent->mChildren) {
        // The rank is read before the node counts itself. Among "a", "b", "a" the last has rank 1
        // of 2 namesakes and becomes "a[1]", while "b" stays plain.
        if (sibling.get() == this) rank = namesakes;
        if (sibling->mName == mName) ++namesakes;
    }
    const std::string name = namesakes > 1 ? mName + '[' + std::to_string(rank) + ']' : mName;
    return mParent == &Root() ? name : mParent->Path() + '/' + name;
}

Layer Node::GetLayer() const {
    if (mLayer) return *mLayer;
    return mParent ? mParent->GetLayer() : Layer::Default;
}

void Node::SetLayer(Layer layer) {
    mLayer = layer;
    // AddLayersAbove starts at this node and resolves the inherited bit to the new layer, so the
    // children's bits are passed as they stand.
    uint8_t below = mDrawable ? kInheritedLayer : 0;
    for (const auto& child : mChildren) below |= child->mDrawnLayers;
    AddLayersAbove(below);
    ReachChangedBelow();
}

void Node::SetParent(Node* parent) {
    if (!parent) parent = &Root();
    if (parent == mParent || mDying) return;
    parent->Adopt(Detach());
    ReconcileComponents();
}

std::unique_ptr<Node> Node::Detach() {
    // Must come before the link to the parent is cut. The placed child is forgotten too, or the
    // parent would keep a pointer to a node it no longer owns.
    mParent->ReachChanged();
    if (mParent->mPlacedChild == this) mParent->mPlacedChild = nullptr;
    auto& siblings = mParent->mChildren;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    mParent = nullptr;
    return self;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *mChildren.emplace_back(std::move(child));
    adopted.mParent = this;
    AddLayersAbove(adopted.mDrawnLayers);
    // What it inherits may have changed, and with it the layers of what it draws.
    adopted.ReachChangedBelow();
    // What is made under a destroyed node never wakes, and is freed with it.
    if (mDying) adopted.MarkDying();
    // Needs the parent link and the dying mark set above. A new node starts as active in the tree
    // and is corrected here under an inactive parent.
    adopted.UpdateActiveInTree();
    adopted.FollowParent();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!mParent) return -1;
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

Node* Node::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->mChildren) {
            // The nearest match settles this part of the path: if that "buy" has no "price" below
            // it, the result is null even when a farther "buy" has one.
            if (child->mName == name) return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
            if (!child->mChildren.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::vector<Node*> Node::Subtree() {
    std::vector<Node*> nodes;
    CollectSubtree(nodes);
    return nodes;
}

void Node::CollectSubtree(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const auto& child : mChildren) child->CollectSubtree(nodes);
}

void Node::SetActive(bool active) {
    if (active == mActive) return;
    if (mParent) mParent->ReachChanged();
    const bool wasActiveInTree = mActiveInTree;
    mActive = active;
    UpdateActiveInTree();
    if (mActiveInTree != wasActiveInTree) ReconcileComponents();
}

void Node::UpdateActiveInTree() {
    const bool active = mActive && !mDying && mParent && mParent->mActiveInTree;
    if (active == mActiveInTree) return;
    mActiveInTree = active;
    if (!active) {
        for (const auto& component : mComponents) component->StopAllRoutines();
    }
    for (const auto& child : mChildren) child->UpdateActiveInTree();
}

// The hooks may add components and add, move or destroy nodes, hence the index and the copy.
void Node::ReconcileComponents() {
    for (size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->Reconcile();
    for (Node* child : Children()) child->ReconcileComponents();
}

// Children come first, the reverse of ReconcileComponents, so a component finds those below its
// node already created.
void Node::CreateComponents() {
    for (Node* child : Children()) child->CreateComponents();
    for (size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->Create();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->mNode = this;
    if (!IsAlive()) component->Expire();
    if (!mSortable) mSortable = dynamic_cast<Sortable*>(component.get());
    if (!mDrawable) {
        mDrawable = dynamic_cast<Drawable*>(component.get());
        if (mDrawable) AddLayersAbove(kInheritedLayer);
    }
    return *mComponents.emplace_back(std::move(component));
}

void Node::Wake(Component& component) {
    component.Create();
    component.Reconcile();
}

void Node::WakeSubtree() {
    CreateComponents();
    ReconcileComponents();
}

void Node::Send(std::string_view handler) {
    // Both tests are repeated each time, because a handler may add components or destroy the node.
    for (size_t i = 0; i < mComponents.size() && IsAlive(); ++i) {
        Component& component = *mComponents[i];
        if (const auto method = FindHandler(component, handler)) (component.*method)();
    }
}

void Node::Broadcast(std::string_view handler) {
    for (Node* node : Subtree()) node->Send(handler);
}

void Node::SetPosition(Vec2 position) {
    mPosition = position;
    Moved();
}

void Node::SetScale(Vec2 scale) {
    mScale = scale;
    Moved();
}

void Node::SetRotation(float degrees) {
    mRotation = degrees;
    Moved();
}

void Node::SetSquash(float factor) {
    mSquash = factor;
    Moved();
}

void Node::SetContentOffset(Vec2 offset) {
    mContentOffset = offset;
    for (const auto& child : mChildren) child->Moved();
}

void Node::SetAlpha(float alpha) {
    // Only crossing zero matters, as Reach skips faded children: 0.8 to 0.3 keeps the parent's
    // reach, 0.3 to 0 discards it.
    if ((alpha <= 0) != (mAlpha <= 0) && mParent) mParent->ReachChanged();
    mAlpha = alpha;
}

void Node::Moved() {
    mToParentStale = true;
    InvalidateToRoot();
    // The node's own reach is in its own coordinates and stays valid; only the parent's includes
    // this transform.
    if (mParent) mParent->ReachChanged();
}

// Below a node whose transform is out of date, all are out of date, so only a placed child needs the walk.
void Node::InvalidateToRoot() {
    if (std::exchange(mToRootStale, true)) return;
    // If a single child was placed, no other can be up to date, so a parent of a hundred children
    // makes one call instead of a hundred.
    if (std::exchange(mChildrenPlaced, false)) {
        for (const auto& child : mChildren) child->InvalidateToRoot();
    } else if (const Node* placed = mPlacedChild) {
        const_cast<Node*>(placed)->InvalidateToRoot();
    }
    mPlacedChild = nullptr;
}

bool Node::MayDrawIn(Layer layer, Layer drawn) const {
    return (Resolved(mDrawnLayers, layer) & BitOf(drawn)) != 0;
}

std::optional<Rect> Node::Reach(Layer layer, Layer drawn) const {
    if (!MayDrawIn(layer, drawn)) return std::nullopt;
    const uint8_t bit = BitOf(drawn);
    Rect& reach = mReach[static_cast<size_t>(drawn)];
    // The stored rectangle is kept by drawn layer alone. It relies on `layer` being the node's
    // true one and on SetLayer marking the subtree when that changes.
    if (mReachStale & bit) {
        bool held = false;
        const auto add = [&](const Rect& part) {
            reach = held ? reach.Union(part) : part;
            held = true;
        };
        // The drawable comes first, as measuring a text may resize its node and so move the children.
        if (mDrawable && mDrawable->IsRunning() && layer == drawn) add(mDrawable->Bounds());
        for (size_t i = 0; i < mChildren.size(); ++i) {
            const Node& child = *mChildren[i];
            if (!child.mActive || child.mAlpha <= 0) continue;
            if (const auto part = child.Reach(child.mLayer.value_or(layer), drawn)) add(child.ToParent()(*part));
        }
        mReachHeld = held ? mReachHeld | bit : mReachHeld & ~bit;
        // Cleared last, since measuring may resize the node and mark it again on the way.
        mReachStale &= ~bit;
    }
    return mReachHeld & bit ? std::optional(reach) : std::nullopt;
}

bool Node::KnowsReach(Layer layer, Layer drawn) const {
    return !MayDrawIn(layer, drawn) || (mReachStale & BitOf(drawn)) == 0;
}

void Node::ReachChanged() {
    // A node stale in every layer has stale ancestors, so the climb can end there. The initial
    // 0xFF differs from kEveryLayer and lets it pass.
    for (Node* node = this; node && node->mReachStale != kEveryLayer; node = node->mParent) {
        node->mReachStale = kEveryLayer;
    }
}

void Node::ReachChangedBelow() {
    mReachStale = kEveryLayer;
    for (const auto& child : mChildren) child->ReachChangedBelow();
    if (mParent) mParent->ReachChanged();
}

// A node is not measured for a layer that it lacks, so the one above the last that gains a layer was measured without
// what lies below it.
void Node::AddLayersAbove(uint8_t layers) {
    Node* node = this;
    for (; node; node = node->mParent) {
        if (node->mLayer) layers = Resolved(layers, *node->mLayer);
        // A node that has the bits already has passed them on before. A drawable below a UI node
        // sends 8 up to it, where it becomes 2, and 2 goes further up.
        if ((node->mDrawnLayers | layers) == node->mDrawnLayers) break;
        node->mDrawnLayers |= layers;
        node->mReachStale = kEveryLayer;
    }
    if (node) node->ReachChanged();
}

// The point of the parent's space that the position is measured from.
Vec2 Node::Base() const {
    if (!mParent) return Vec2{0};
    Vec2 base = mAnchor ? mParent->Box().At(*mAnchor) : Vec2{0};
    for (const int axis : {0, 1}) {
        // Filling overrides the anchor on its axis. A parent from -50 to 50 with margins 10 and 20
        // gives a size of 70; with pivot 0.5 the base is -50 + 10 + 35 = -5, so at position 0 the
        // box runs from -40 to 30.
        if (mFill[axis]) base[axis] = mParent->Box().min[axis] + mFill[axis]->x + mSize[axis] * mPivot[axis];
    }
    return base + mParent->mContentOffset;
}

const Affine& Node::ToParent() const {
    if (std::exchange(mToParentStale, false)) mToParent = Affine::From(Base() + mPosition, mRotation, mScale * mSquash);
    return mToParent;
}

const Affine& Node::ToRoot() const {
    if (std::exchange(mToRootStale, false)) {
        // Registers with the parent, so that InvalidateToRoot can find it: the first child is
        // remembered by pointer, a second one switches to the flag for all.
        if (mParent && !mParent->mChildrenPlaced) {
            if (!mParent->mPlacedChild) {
                mParent->mPlacedChild = this;
            } else if (mParent->mPlacedChild != this) {
                mParent->mChildrenPlaced = true;
            }
        }
        // Asking the parent brings all ancestors up to date too; InvalidateToRoot relies on a
        // fresh node having only fresh ancestors.
        mToRoot = mParent ? mParent->ToRoot() * ToParent() : ToParent();
        mWorldPosition = mToRoot.origin / kUnitsPerWorldUnit;
    }
    return mToRoot;
}

Vec2 Node::WorldPosition() const {
    ToRoot();
    return mWorldPosition;
}

void Node::SetWorldPosition(Vec2 position) {
    SetPosition((mParent ? mParent->WorldToLocal(position) : position * kUnitsPerWorldUnit) - Base());
    // Works out the transform now, so that the rounded position it stores is then replaced by the
    // exact one.
    ToRoot();
    mWorldPosition = position;
}

Vec2 Node::WorldToLocal(Vec2 point) const {
    return ToRoot().Inverse().value_or(Affine{})(point * kUnitsPerWorldUnit);
}

void Node::SetSize(Vec2 size) {
    mSize = size;
    FollowParent();
}

void Node::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    Reshaped();
}

void Node::SetAnchor(std::optional<Vec2> anchor) {
    mAnchor = anchor;
    Moved();
}

void Node::SetFill(int axis, std::optional<Vec2> margins) {
    mFill[axis] = margins;
    FollowParent();
}

void Node::FollowParent() {
    for (const int axis : {0, 1}) {
        if (mFill[axis] && mParent)
            mSize[axis] = std::max(0.0f, mParent->mSize[axis] - mFill[axis]->x - mFill[axis]->y);
    }
    Reshaped();
}

void Node::Reshaped() {
    ReachChanged();
    Moved();
    for (const auto& child : mChildren) {
        // Only children tied to the box follow, and each passes the change on to its own.
        if (child->mAnchor || child->mFill[0] || child->mFill[1]) child->FollowParent();
    }
}
