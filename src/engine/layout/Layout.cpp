#include "engine/layout/Layout.h"

#include <fmt/core.h>

#include "engine/base/Assets.h"
#include "engine/base/Immortal.h"
#include "engine/layout/NodePlan.h"

namespace {

// The layouts as the asset roots that they were read from give them. Those of other roots are kept, since pointers to
// them may still be held.
struct Library {
    std::map<std::string, std::unique_ptr<Layout>, std::less<>> layouts;
    std::vector<std::filesystem::path> roots;
    std::vector<std::unique_ptr<Layout>> retired;

    void Follow(const std::vector<std::filesystem::path>& current) {
        if (current == roots) return;
        roots = current;
        for (auto& [path, layout] : layouts) retired.push_back(std::move(layout));
        layouts.clear();
    }
};

FieldText TextOf(const Attribute& attribute, Node& node, Node& root) {
    return {attribute.value, &node, &root, attribute.file, attribute.line};
}

void BuildNodes(const NodePlan& plan, Node& node, Node& root) {
    node.SetPlan(plan);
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
    Library& library = Immortal<Library>();
    library.Follow(Assets::Roots());
    auto& layouts = library.layouts;
    if (const auto found = layouts.find(path); found != layouts.end()) return found->second.get();
    const auto xml = Assets::ReadText(fmt::format("layouts/{}.xml", path));
    return xml ? layouts.emplace(path, std::make_unique<Layout>(path, *xml)).first->second.get() : nullptr;
}

Layout::Layout(std::string_view path, const std::string& xml)
    : mRoot(std::make_shared<const NodePlan>(ReadNodePlan(path, xml))) {}

Layout::~Layout() = default;

// References are looked for up to `reachedFrom`, or up to the new node itself when it is null.
Node& Layout::Build(const std::shared_ptr<const NodePlan>& whole, const NodePlan& plan, Node* parent,
                    Node* reachedFrom) {
    Node& root = Node::Create(plan.name, parent);
    root.SetWholePlan(whole);
    Node& scope = reachedFrom ? *reachedFrom : root;
    try {
        BuildNodes(plan, root, scope);
        SetFields(plan, root, scope);
    } catch (...) {
        root.Destroy();
        throw;
    }
    return root;
}

Node& Layout::Instantiate(Node* parent) const {
    Node& root = Build(mRoot, *mRoot, parent, nullptr);
    root.WakeSubtree();
    return root;
}

Node* Layout::Copy(Node& original, Node* parent) {
    Node* first = &original;
    while (first && !first->WholePlan()) first = first->Parent();
    if (!original.Plan() || !first) return nullptr;
    // The first node of the original's copy bounds its references, as it did when the original was built.
    Node& copy = Build(first->WholePlan(), *original.Plan(), parent, first);
    copy.WakeSubtree();
    return &copy;
}

void Layout::Check() const {
    Build(mRoot, *mRoot, nullptr, nullptr).Destroy();
}
