#pragma once

#include "engine/layout/Layout.h"

// Helpers for making and arranging nodes. Each accepts an absent node.
namespace Util {

// A copy of `item` under `parent`, at (1, 1) and unscaled. Its T is returned, and added to `list` if there is one.
template <class T>
T* CreateObject(Node* parent, const Layout* item, std::vector<Ref<T>>* list = nullptr) {
    if (!parent || !item) return nullptr;
    Node& copy = item->Instantiate(parent);
    copy.SetScale(1);
    copy.SetPosition({1, 1});
    if (list) list->push_back(copy.Get<T>());
    return copy.Get<T>();
}

// A copy at the parent's own place and rotation.
Node* InstantiateInParent(Node* parent, const Layout* layout);
Node* InstantiateWithBoxCollider(Node* parent, const Layout* layout, bool isTrigger, Layer layer, std::string_view tag);
Node* InstantiateWithSphereCollider(Node* parent, const Layout* layout, bool isTrigger, Layer layer,
                                    std::string_view tag);
Node* InstantiateWithMeshCollider(Node* parent, const Layout* layout, bool isTrigger, Layer layer,
                                  std::string_view tag);

// Give the node a collider over its box, in its box, or over what it draws. An empty tag leaves the tag as it is.
Node* SetBoxCollider(Node* node, bool isTrigger, Layer layer, std::string_view tag);
Node* SetSphereCollider(Node* node, bool isTrigger, Layer layer, std::string_view tag);
Node* SetMeshCollider(Node* node, bool isTrigger, Layer layer, std::string_view tag);

// Stops the node itself from drawing.
void RemoveMesh(Node* node);
// Tells how much the node and its active children draw.
std::string PolyCounter(Node* node);
void DestroyAllChilds(Node* node);
// Among the direct children only.
Node* FindChild(Node* parent, std::string_view childName);
// Puts the node, or else each of its children, at the origin and unscaled.
void Show(Node* node, bool isChilds);
void Active(Node* node);
void Deactive(Node* node);

}  // namespace Util
