/*
 * Works out a node's place in the draw order, its opacity and its clip by folding the settings of
 * its ancestors into a Placement, from the root down to the node. The setters only store optional
 * values; an unset one leaves the inherited value alone. Nothing is kept between calls, so the
 * sorting getters climb to the root each time.
 */
#include "engine/render/Drawable.h"

#include "engine/layout/Schema.h"

REGISTER_COMPONENT(Sortable, Component);
REGISTER_COMPONENT(Drawable, Sortable);
REGISTER_COMPONENT(Panel, Sortable);

void Sortable::Describe(Schema<Sortable>& schema) {
    schema.MakesNode();
    schema.Field("sortingLayer", &Sortable::mSortingLayer);
    schema.Field("order", &Sortable::mSortingOrder);
}

SortingLayer Sortable::GetSortingLayer() const {
    return Placement::Of(GetNode()).order.layer;
}

int Sortable::SortingOrder() const {
    return Placement::Of(GetNode()).order.order;
}

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Field("color", &Drawable::mColor);
}

void Panel::Describe(Schema<Panel>& schema) {
    schema.Field("clip", &Panel::mClips);
}

void Panel::SetOrder(int order) {
    SetSortingOrder(order);
    SetDepth(order);
}

Placement Placement::Of(const Node& node) {
    return (node.Parent() ? Of(*node.Parent()) : Placement{}).Enter(node);
}

Placement Placement::Enter(const Node& child) const {
    Placement inner = *this;
    inner.alpha *= child.Alpha();
    if (const Sortable* sortable = child.GetSortable()) {
        if (sortable->mSortingLayer) inner.order.layer = *sortable->mSortingLayer;
        if (sortable->mSortingOrder) {
            // A lone effect lies in front of a panel of the same order.
            const int tieBreak = child.GetDrawable() ? std::numeric_limits<int>::max() : 0;
            // Depth is left out and so restarts at 0: inherited {Default, 5, 2, 3} becomes
            // {Default, 7, 0, 0} on a panel of order 7.
            inner.order = {inner.order.layer, *sortable->mSortingOrder, tieBreak};
        }
        // Comes after the order, which would otherwise overwrite it.
        if (sortable->mTieBreak) inner.order.tieBreak = *sortable->mTieBreak;
        if (sortable->mClips) {
            const Rect box = child.ToRoot()(child.Box());
            // Boxes are compared in root units, and a nested clip can only narrow the outer one.
            inner.clip = clip ? clip->Intersection(box) : box;
        }
    }
    inner.order.depth += child.Depth();
    return inner;
}

void SetColor(Drawable* drawable, Color color) {
    if (drawable) drawable->SetColor(color);
}

void SetSorting(Sortable* sortable, SortingLayer layer, int order) {
    if (!sortable) return;
    sortable->SetSortingLayer(layer);
    sortable->SetSortingOrder(order);
}
