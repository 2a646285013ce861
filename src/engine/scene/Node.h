#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// Decides which camera shows a node and which casts find it.
enum class Layer { Default, UI, InGame };
ENUM_NAMES(Layer, "Default", "UI", "InGame");
inline constexpr size_t kLayerCount = 3;

class Drawable;
class Sortable;
struct NodePlan;

inline constexpr float kUnitsPerWorldUnit = 568;

// A place in the scene tree: a transform, a box and the components that make it do something. Lengths are layout
// units with y upwards.
class Node final : public Object {
public:
    // Without a parent it stands at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    // The invisible parent of all that stands at the top.
    static Node& Root();

    // Disables and destroys the node and all below it at once. The memory stays until the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDying() const { return mDying; }
    static void FreeDestroyed();
    // Moves it to the top, where scene loads leave it alone.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return mKept; }

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // The names from the top down, joined by '/'. Siblings of one name are told apart as "name[0]", "name[1]".
    std::string Path() const;
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    // A node without a layer of its own has its parent's.
    Layer GetLayer() const;
    std::optional<Layer> OwnLayer() const { return mLayer; }
    void SetLayer(Layer layer);

    Node* Parent() const { return mParent; }
    // Keeps the local transform.
    void SetParent(Node* parent);
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    // Null outside the range.
    Node* Child(int index) const { return index >= 0 && index < ChildCount() ? mChildren[index].get() : nullptr; }
    // Asks for what placing and drawing read of the node to be brought into the cache, for a walk that will reach it
    // a little later. In a crowd, waiting for each node in turn costs more than the work done on it.
    void Prefetch() const {
        const char* const hot = reinterpret_cast<const char*>(this);
        for (size_t at = 0; at < kHotBytes; at += kCacheLine) __builtin_prefetch(hot + at);
        __builtin_prefetch(hot + kHotBytes - 1);
    }
    // A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    // Follows a path such as "buy/price", where each name is that of the nearest node below the one before.
    Node* Find(std::string_view path);
    // Itself and all below it, parents first, inactive ones included.
    std::vector<Node*> Subtree();

    bool IsActive() const { return mActive; }
    bool IsActiveInTree() const { return mActiveInTree; }
    void SetActive(bool active);

    // From the parent's origin, or from the anchor if the node has one.
    Vec2 Position() const { return mPosition; }
    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, mPosition.y}); }
    void SetY(float y) { SetPosition({mPosition.x, y}); }
    Vec2 Scale() const { return mScale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2{scale}); }
    // Degrees, anticlockwise.
    float Rotation() const { return mRotation; }
    void SetRotation(float degrees);
    // A further scale for the look of a press, kept apart so that it cannot disturb a tween.
    void SetSquash(float factor);
    // Moves all children, for scrolling.
    Vec2 ContentOffset() const { return mContentOffset; }
    void SetContentOffset(Vec2 offset);

    const Affine& ToParent() const;
    // Into the layout units of the root.
    const Affine& ToRoot() const;
    // In world units. It reads back exactly as it was set.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Vec2 LocalToWorld(Vec2 point) const { return ToRoot()(point) / kUnitsPerWorldUnit; }
    Vec2 WorldToLocal(Vec2 point) const;

    // The box is what a widget fills, a collider covers and a panel clips to.
    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size);
    // Where the origin lies in the box: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);
    Rect Box() const { return {-mSize * mPivot, mSize * (1.0f - mPivot)}; }
    // Measures the position from a point of the parent's box, given like a pivot.
    void SetAnchor(std::optional<Vec2> anchor);
    // Stretches the box over the parent's along one axis (0 is x), less a margin at the low and at the high end.
    void SetFill(int axis, std::optional<Vec2> margins);
    bool Fills(int axis) const { return mFill[axis].has_value(); }

    // Fades the node and all below it.
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha);
    // Within a panel a greater depth is drawn in front, and equal depths in tree order. It adds to the parent's.
    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    template <class T>
    T& Add() {
        Component& component = Attach(Component::Make<T>());
        Wake(component);
        return static_cast<T&>(component);
    }
    template <class T>
    T* Get() const {
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    // These three begin with the node itself and include inactive nodes.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !mParent ? found : mParent->GetAbove<T>();
    }
    template <class T>
    T* GetBelow() const {
        T* found = Get<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) found = Child(i)->GetBelow<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllBelow() {
        std::vector<T*> all;
        for (Node* node : Subtree()) {
            if (T* found = node->Get<T>()) all.push_back(found);
        }
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }
    // Kept at hand, because drawing asks every node in every frame.
    Sortable* GetSortable() const { return mSortable; }
    Drawable* GetDrawable() const { return mDrawable; }

    // Whether something below may be drawn in that layer, `layer` being the node's own in the tree. It may say yes
    // for what has gone since, but never no for what is there.
    bool MayDrawIn(Layer layer, Layer drawn) const;
    // Holds all that the running drawables of the layer `drawn` on this node and below it would draw, in the node's
    // coordinates, through active children that are not faded out. None when nothing would be drawn.
    std::optional<Rect> Reach(Layer layer, Layer drawn) const;
    // Whether `Reach` has it at hand, without measuring what is below.
    bool KnowsReach(Layer layer, Layer drawn) const;
    // To be called when its drawable's bounds may have changed.
    void ReachChanged();
    // The same for all below it too.
    void ReachChangedBelow();

    // Calls the layout handler of that name on every component here that has one.
    void Send(std::string_view handler);
    // The same for the node and all below it, inactive ones included.
    void Broadcast(std::string_view handler);

    // For the layout builder: a component is attached, given its fields, and woken together with the whole subtree.
    Component& Attach(std::unique_ptr<Component> component);
    void WakeSubtree();
    // For the layout builder: the part of a layout that a node was built from, and on the first node of each copy,
    // the whole layout, which stays as long as the copy.
    const NodePlan* Plan() const { return mPlan; }
    const std::shared_ptr<const NodePlan>& WholePlan() const { return mWholePlan; }
    void SetPlan(const NodePlan& plan) { mPlan = &plan; }
    void SetWholePlan(std::shared_ptr<const NodePlan> whole) { mWholePlan = std::move(whole); }

private:
    Node() = default;

    static void Wake(Component& component);
    std::unique_ptr<Node> Detach();
    void Adopt(std::unique_ptr<Node> child);
    void CollectSubtree(std::vector<Node*>& nodes);
    void CreateComponents();
    void UpdateActiveInTree();
    void ReconcileComponents();
    void MarkDying();
    void Moved();
    void InvalidateToRoot();
    void AddLayersAbove(uint8_t layers);
    void Reshaped();
    void FollowParent();
    Vec2 Base() const;

    static constexpr size_t kCacheLine = 64;
    // The part that `Prefetch` asks for: up to the end of `mPlacedChild`.
    static constexpr size_t kHotBytes = 176;

    // What drawing and placing read of every node comes first and together, to touch as few cache lines as they can.
    Node* mParent = nullptr;
    mutable Affine mToRoot;
    mutable Affine mToParent;
    Vec2 mPosition{0};
    Vec2 mScale{1};
    float mRotation = 0;
    float mSquash = 1;
    float mAlpha = 1;
    std::optional<Layer> mLayer;
    // The drawn layers that the node and its subtree may hold, as bits of `Layer`, and a bit for those that take the
    // node's own layer from above. It only grows, so that no change needs a walk below.
    uint8_t mDrawnLayers = 0;
    // Per layer: whether `mReach` holds anything, and whether it must be measured anew. An outdated reach is outdated
    // for all above it too.
    mutable uint8_t mReachHeld = 0;
    mutable uint8_t mReachStale = 0xFF;
    mutable bool mToParentStale = true;
    mutable bool mToRootStale = true;
    // Whether more than one child has worked out its transform into the root since this node last moved.
    mutable bool mChildrenPlaced = false;
    bool mActive = true;
    bool mActiveInTree = true;
    bool mDying = false;
    bool mKept = false;
    mutable std::array<Rect, kLayerCount> mReach;
    // The one child that has worked out its transform since this node last moved, if only one has.
    mutable const Node* mPlacedChild = nullptr;
    std::optional<Vec2> mAnchor;
    std::optional<Vec2> mFill[2];
    std::vector<std::unique_ptr<Node>> mChildren;
    Sortable* mSortable = nullptr;
    Drawable* mDrawable = nullptr;
    Vec2 mContentOffset{0};
    Vec2 mSize{0};
    Vec2 mPivot{0.5f};
    int mDepth = 0;
    mutable Vec2 mWorldPosition{0};

    std::string mName;
    std::string mTag;
    std::vector<std::unique_ptr<Component>> mComponents;
    const NodePlan* mPlan = nullptr;
    std::shared_ptr<const NodePlan> mWholePlan;
};
