/*
 * Makes copies of layouts under a parent, fits colliders to nodes, and finds, resets or measures
 * nodes. The three InstantiateWith functions pass the result of InstantiateInParent straight to
 * the matching Set function, so a null parent or layout comes out as null at the end. The sphere
 * and mesh colliders both start as a box collider, which sets the layer, tag and trigger, and then
 * replace its shape.
 */
#include "foundation/util/Nodes.h"

#include "engine/base/Format.h"
#include "engine/input/Collider.h"
#include "engine/render/Canvas.h"
#include "engine/render/Drawable.h"

namespace {

// Draws depth first, a node before its children. An inactive child is skipped with everything
// below it, whereas a disabled drawable hides only itself. The active state of the first node is
// not looked at.
void DrawTree(Node& node, Canvas& canvas) {
    if (Drawable* drawable = node.GetDrawable(); drawable && drawable->IsEnabled()) {
        canvas.Prepare({}, 1, drawable->Bounds(), {});
        drawable->Draw(canvas);
    }
    for (Node* child : node.Children()) {
        if (child->IsActive()) DrawTree(*child, canvas);
    }
}

}  // namespace

namespace Util {

Node* InstantiateInParent(Node* parent, const Layout* layout) {
    if (!parent || !layout) return nullptr;
    Node& copy = layout->Instantiate(parent);
    // Only position and rotation are reset; the scale stays as the layout made it.
    copy.SetPosition({0, 0});
    copy.SetRotation(0);
    return &copy;
}

Node* InstantiateWithBoxCollider(Node* parent, const Layout* layout, bool isTrigger, Layer layer,
                                 std::string_view tag) {
    return SetBoxCollider(InstantiateInParent(parent, layout), isTrigger, layer, tag);
}

Node* InstantiateWithSphereCollider(Node* parent, const Layout* layout, bool isTrigger, Layer layer,
                                    std::string_view tag) {
    return SetSphereCollider(InstantiateInParent(parent, layout), isTrigger, layer, tag);
}

Node* InstantiateWithMeshCollider(Node* parent, const Layout* layout, bool isTrigger, Layer layer,
                                  std::string_view tag) {
    return SetMeshCollider(InstantiateInParent(parent, layout), isTrigger, layer, tag);
}

Node* SetBoxCollider(Node* node, bool isTrigger, Layer layer, std::string_view tag) {
    if (!node) return nullptr;
    node->SetLayer(layer);
    if (!tag.empty()) node->SetTag(std::string(tag));
    // A collider that the node already has is reused, so calling this again changes the trigger
    // setting and adds no second one.
    node->GetOrAdd<Collider>().SetTrigger(isTrigger);
    return node;
}

Node* SetSphereCollider(Node* node, bool isTrigger, Layer layer, std::string_view tag) {
    if (!SetBoxCollider(node, isTrigger, layer, tag)) return nullptr;
    // The shorter side decides the radius, so that the circle stays inside the box: 80 by 50 gives
    // 25.
    node->Get<Collider>()->SetCircle(std::min(node->Size().x, node->Size().y) / 2, node->Box().Centre());
    return node;
}

Node* SetMeshCollider(Node* node, bool isTrigger, Layer layer, std::string_view tag) {
    // A node that draws nothing keeps the plain box collider. A null node also leaves here, as
    // null.
    if (!SetBoxCollider(node, isTrigger, layer, tag) || !node->GetDrawable()) return node;
    const Rect drawn = node->GetDrawable()->Bounds();
    node->Get<Collider>()->SetBox(drawn.Size(), drawn.Centre());
    return node;
}

void RemoveMesh(Node* node) {
    if (node) Component::SetEnabled(node->GetDrawable(), false);
}

std::string PolyCounter(Node* node) {
    if (!node) return {};
    // The canvas is a scratch one: the tree is drawn into it just to count the vertices in its
    // batches.
    Canvas canvas;
    DrawTree(*node, canvas);
    size_t vertices = 0;
    for (const DrawBatch& batch : canvas.Batches()) vertices += batch.vertices.size();
    // Everything is drawn in quads: four vertices, two triangles.
    return Format("{0} triangles = {1}, vertices = {2}", node->Name(), vertices / 2, vertices);
}

void DestroyAllChilds(Node* node) {
    if (node) node->DestroyChildren();
}

Node* FindChild(Node* parent, std::string_view childName) {
    // The first match in child order wins when names repeat.
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        if (parent->Child(i)->Name() == childName) return parent->Child(i);
    }
    return nullptr;
}

void Show(Node* node, bool isChilds) {
    if (!node) return;
    for (Node* shown : isChilds ? node->Children() : std::vector{node}) {
        shown->SetPosition({0, 0});
        shown->SetScale(1);
    }
}

void Active(Node* node) {
    SetActive(node, true);
}

void Deactive(Node* node) {
    SetActive(node, false);
}

}  // namespace Util
