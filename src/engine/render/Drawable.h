#pragma once

#include <compare>

#include "engine/scene/Node.h"

class Canvas;

enum class SortingLayer { Default, LandScape, ForeGround };
ENUM_NAMES(SortingLayer, "Default", "LandScape", "ForeGround");

// A component that can have a place of its own in the draw order, which then also holds for the nodes below it.
// Without one it is drawn with whatever is above it in the tree.
class Sortable : public Component {
public:
    static void Describe(Schema<Sortable>& schema);

    // Its own, or else the one that it inherits.
    SortingLayer GetSortingLayer() const;
    void SetSortingLayer(SortingLayer layer) { mSortingLayer = layer; }
    int SortingOrder() const;
    void SetSortingOrder(int order) { mSortingOrder = order; }

protected:
    // Breaks ties between equal sorting orders.
    std::optional<int> mTieBreak;
    bool mClips = false;

private:
    friend struct Placement;

    std::optional<SortingLayer> mSortingLayer;
    std::optional<int> mSortingOrder;
};

// Something that paints. Its layout element makes a node, and a node has one at most.
class Drawable : public Sortable {
public:
    static void Describe(Schema<Drawable>& schema);

    // Holds all that `Draw` paints, in the node's coordinates. What lies outside the view is not asked to draw.
    virtual Rect Bounds() { return GetNode().Box(); }
    // The canvas applies the node's transform, alpha and clip; the drawable applies its colour.
    virtual void Draw(Canvas& canvas) = 0;

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }

private:
    Color mColor;
};

// A group of widgets with a place in the draw order, which may clip them to its box.
class Panel : public Sortable {
public:
    static void Describe(Schema<Panel>& schema);

    int Depth() const { return mTieBreak.value_or(0); }
    void SetDepth(int depth) { mTieBreak = depth; }
    // Sets the sorting order and the depth alike.
    void SetOrder(int order);
    bool Clips() const { return mClips; }
};

// What is in front of what. Equal ones follow the tree.
struct DrawOrder {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    int tieBreak = 0;
    int depth = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

// What a node inherits from those above it. Drawing and input both go by it.
struct Placement {
    DrawOrder order;
    float alpha = 1;
    // In the layout units of the root.
    std::optional<Rect> clip;

    static Placement Of(const Node& node);
    // The placement of a child, when this is its parent's.
    Placement Enter(const Node& child) const;
};

// These accept an absent reference.
void SetColor(Drawable* drawable, Color color);
void SetSorting(Sortable* sortable, SortingLayer layer, int order);
