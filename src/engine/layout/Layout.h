#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Assets.h"
#include "engine/scene/Node.h"

struct NodePlan;

// A tree of nodes read from XML, of which any number of copies can be made. docs/layouts.md tells the language.
// Whatever is wrong in one is an `AssetError`.
class Layout {
public:
    // Reads "layouts/<path>.xml" on first use and keeps it. Null when there is no such file.
    static const Layout* Find(std::string_view path);

    // `path` gives the root its name, unless it has an id, and stands in error messages.
    Layout(std::string_view path, const std::string& xml);
    ~Layout();

    // Without a parent the copy stands at the top of the scene.
    Node& Instantiate(Node* parent) const;
    // Another copy of a node, with all below it, as its layout describes it: what code has changed or added since
    // is not copied. A reference within the node leads into the new copy, one outside it to what the original's
    // reaches. Null for a node that no layout made.
    static Node* Copy(Node& original, Node* parent);
    // Builds a copy without waking it and throws it away, which finds every wrong value, reference and handler.
    void Check() const;

private:
    static Node& Build(const std::shared_ptr<const NodePlan>& whole, const NodePlan& plan, Node* parent,
                       Node* reachedFrom);

    std::shared_ptr<const NodePlan> mRoot;
};

// Makes a copy and returns the T at its root. Null without a layout, or when the root has no T.
template <class T>
T* Instantiate(const Layout* layout, Node* parent) {
    return layout ? layout->Instantiate(parent).Get<T>() : nullptr;
}
