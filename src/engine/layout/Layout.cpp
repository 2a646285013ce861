#include "engine/layout/Layout.h"

#include <fmt/core.h>

#include "engine/base/Immortal.h"
#include "engine/layout/NodePlan.h"

namespace {

struct Library {
    std::map<std::string, std::unique_ptr<Layout>, std::less<>> layouts;
};

FieldText TextOf(const Attribute& attribute, Node& node, Node& root) {
    return {attribute.value, &node, &root, attribute.file, attribute.line};
}

void BuildNodes(const NodePlan& plan, Node& node, Node& root) {
    for (const auto& [set, attribute] : plan.settings) set(node, TextOf(attribute, node, root));
    for (const auto& component : plan.components) node.Attach(component.type->make());
    for (const NodePlan& child : plan.children) BuildNodes(child, Node::Create(child.name, &node), root);
}

// A second pass, since a field may refer to any node of the layout.
void SetFields(const NodePlan& plan, Node& node, Node& root) {
    for (size_t i = 0; i < plan.components.size(); ++i) {
        for (const auto& [read, attribute] : plan.components[i].fields) {
            (*read)(*node.Components()[i], TextOf(attribute, node, root));
        }
    }
    int index = 0;
    for (const NodePlan& child : plan.children) SetFields(child, *node.Child(index++), root);
}

}  // namespace

const Layout* Layout::Find(std::string_view path) {
    auto& layouts = Immortal<Library>().layouts;
    if (const auto found = layouts.find(path); found != layouts.end()) return found->second.get();
    const auto xml = Assets::ReadText(fmt::format("layouts/{}.xml", path));
    return xml ? layouts.emplace(path, std::make_unique<Layout>(path, *xml)).first->second.get() : nullptr;
}

Layout::Layout(std::string_view path, const std::string& xml)
    : mRoot(std::make_unique<NodePlan>(ReadNodePlan(path, xml))) {}

Layout::~Layout() = default;

Node& Layout::Build(Node* parent) const {
    Node& root = Node::Create(mRoot->name, parent);
    try {
        BuildNodes(*mRoot, root, root);
        SetFields(*mRoot, root, root);
    } catch (...) {
        root.Destroy();
        throw;
    }
    return root;
}

Node& Layout::Instantiate(Node* parent) const {
    Node& root = Build(parent);
    root.WakeSubtree();
    return root;
}

void Layout::Check() const {
    Build(nullptr).Destroy();
}
