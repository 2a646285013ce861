/*
 * Turns the XML of a layout into a tree of `NodePlan`s without making a node. `ReadNodePlan`
 * starts an `Expander`, which walks the elements and resolves conditions, parameters, repeats,
 * includes and templates, so that the plan holds just nodes, their settings and their components.
 * Setting and field values stay text with their file and line; the setters and readers stored
 * beside them parse it when the plan is built. What is found wrong during expansion is thrown as
 * an `AssetError`.
 */
#include "engine/layout/NodePlan.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <pugixml.hpp>

#include "engine/base/Assets.h"
#include "engine/base/Immortal.h"

namespace {

// Counts nested calls of `Expand`, so ordinary elements inside each other use it up as well.
constexpr int kDeepestNesting = 100;

using Attributes = std::vector<Attribute>;

// A parsed XML file.
struct Document {
    std::string file;
    pugi::xml_document xml;
    // Offsets of the newlines, ascending, as the binary search in `LineAt` needs.
    std::vector<ptrdiff_t> lineEnds;

    Document(std::string name, const std::string& text) : file(std::move(name)) {
        // Comes before parsing, because a parse error already needs its line.
        for (size_t at = 0; (at = text.find('\n', at)) != text.npos; ++at)
            lineEnds.push_back(static_cast<ptrdiff_t>(at));
        const auto result = xml.load_string(text.c_str());
        if (!result) throw AssetError(file, LineAt(result.offset), result.description());
    }

    int LineAt(ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1;
    }
};

// A light handle that points into a `Document`, which must therefore outlive it and stay at its
// address.
struct Element {
    const Document* document = nullptr;
    pugi::xml_node xml;

    std::string_view Name() const { return xml.name(); }
    int Line() const { return document->LineAt(xml.offset_debug()); }
    [[noreturn]] void Fail(std::string_view message) const { throw AssetError(document->file, Line(), message); }

    std::vector<Element> Children() const {
        std::vector<Element> children;
        for (const pugi::xml_node child : xml.children()) {
            // By default pugixml drops comments and blank text between elements, so what remains
            // here is real text.
            if (child.type() != pugi::node_element) Fail("text between elements");
            children.push_back({document, child});
        }
        return children;
    }
};

using Templates = std::map<std::string, Element, std::less<>>;

// Takes only templates directly below the document's root element. A name must differ from every
// component and from the others in the same map. A layout's own template may share its name with a
// shared one, and `FindTemplate` then prefers the layout's.
void CollectTemplates(const Document& document, Templates& templates) {
    for (const pugi::xml_node xml : document.xml.document_element().children("Template")) {
        const Element element{&document, xml};
        const std::string name = xml.attribute("name").value();
        if (ComponentType::Find(name) || !templates.emplace(name, element).second) {
            element.Fail(fmt::format("the name \"{}\" is taken", name));
        }
    }
}

// The templates that every layout may use.
struct SharedTemplates {
    // A list, since the elements in `byName` point to its documents and growing must not move
    // them.
    std::list<Document> documents;
    Templates byName;

    SharedTemplates() {
        for (const std::string& file : Assets::List("layouts/templates")) {
            // An unreadable file counts as empty text, which the parser rejects, so it ends in an
            // `AssetError` too.
            CollectTemplates(documents.emplace_back(file, Assets::ReadText(file).value_or("")), byName);
        }
    }
};

// What the elements of one template use or repetition can see.
struct Scope {
    std::map<std::string, std::string, std::less<>> parameters;
    // The template's use, whose children `<Children/>` stands for, and the scope that it was written in.
    Element use;
    // Null outside a template, which is how `Expand` recognises a misplaced `<Children/>`.
    const Scope* outer = nullptr;
};

// Replaces each `$name` by its parameter. With i = 2 and n = 3, "row$i_$n" becomes "row2_3", since
// the underscore ends the first name. Inserted values are not searched again, and a `$` without a
// letter after it stays as it is.
std::string Substitute(std::string_view text, const Scope& scope, const Element& element) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::string result;
    for (size_t dollar = 0; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        // Takes the longest run of letters, so "$nth" asks for a parameter "nth" and not for "n".
        const std::string_view name(text.begin(), std::ranges::find_if_not(text, isLetter));
        if (name.empty()) {
            result += '$';
            continue;
        }
        const auto found = scope.parameters.find(name);
        if (found == scope.parameters.end()) element.Fail(fmt::format("unknown parameter ${}", name));
        result += found->second;
        text.remove_prefix(name.size());
    }
    return result += text;
}

// Removes what it returns, so that the attributes left over can be passed on or reported as
// unknown. An absent attribute gives no value, which differs from an empty one.
std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

[[noreturn]] void FailUnknown(const Attribute& attribute, const Element& element) {
    // The attribute's own place, which for an override is the use of the template or the include,
    // not the element that refused it.
    throw AssetError(attribute.file, attribute.line,
                     fmt::format("{} has no field \"{}\"", element.Name(), attribute.name));
}

// Turns elements into plans.
class Expander {
public:
    NodePlan ExpandFile(std::string_view path, const std::string& text, Attributes overrides = {}) {
        const Document& document = mDocuments.emplace_back(fmt::format("layouts/{}.xml", path), text);
        // Kept per document, so an included layout does not see the templates of the one that
        // includes it.
        CollectTemplates(document, mLocalTemplates[&document]);
        const Element root{&document, document.xml.document_element()};
        // The empty scope hides the parameters of an including layout as well; only the overrides
        // reach the root.
        NodePlan plan = ExpandSingle(root, {}, std::move(overrides));
        // "menus/shop" gives "shop". Without a slash, `npos` + 1 wraps to 0 and the whole path is
        // the name.
        if (!root.xml.attribute("id")) plan.name = path.substr(path.rfind('/') + 1);
        return plan;
    }

private:
    // Which of the children of a template's use an expansion takes.
    enum class Pick { All, Components, Nodes };

    // Expands into an empty holder and checks what arrived. A bare component, an element that its
    // condition leaves out or a `<Repeat>` that yields two nodes all fail here.
    NodePlan ExpandSingle(const Element& element, const Scope& scope, Attributes overrides) {
        NodePlan holder;
        Expand(element, scope, std::move(overrides), holder);
        if (holder.children.size() != 1 || !holder.components.empty()) element.Fail("expected exactly one node");
        return std::move(holder.children.front());
    }

    void ExpandChildren(const Element& element, const Scope& scope, NodePlan& plan, Pick pick = Pick::All) {
        for (const Element& child : element.Children()) {
            const ComponentType* type = ComponentType::Find(child.Name());
            // Templates, repeats, includes and components that make their own node count as nodes.
            const bool isComponent = type && !type->MakesNode();
            if (pick == Pick::All || isComponent == (pick == Pick::Components)) Expand(child, scope, {}, plan);
        }
    }

    void Expand(const Element& element, const Scope& scope, Attributes overrides, NodePlan& parent) {
        const std::string_view name = element.Name();
        // Already gathered by `CollectTemplates`.
        if (name == "Template") return;
        Attributes attributes = ReadAttributes(element, scope, std::move(overrides));
        // Only an empty value and "false" do not hold, so "0" does. Parameters have been filled in
        // by now, which lets a template pass one as a condition. Both conditions are taken out
        // here and do not travel on as overrides.
        const auto holds = [](const std::string& condition) { return !condition.empty() && condition != "false"; };
        if (!holds(Take(attributes, "if").value_or("true")) || holds(Take(attributes, "unless").value_or(""))) return;

        // Elements left out by a condition return before this, so a template may contain itself
        // behind a condition that ends at some depth.
        if (++mNesting > kDeepestNesting) element.Fail("a template or an include contains itself");
        if (name == "Children") {
            if (!scope.outer) element.Fail("<Children/> outside a template");
            // Expanded in the scope where the use was written, so a `$` there means the user's
            // parameters and not the template's. Components are skipped, because `ExpandTemplate`
            // adds them to the template's root.
            ExpandChildren(scope.use, *scope.outer, parent, Pick::Nodes);
        } else if (name == "Repeat") {
            ExpandRepeat(element, scope, attributes, parent);
        } else if (name == "Include") {
            ExpandInclude(element, scope, std::move(attributes), parent);
        } else if (const Element* definition = FindTemplate(element)) {
            ExpandTemplate(*definition, element, scope, std::move(attributes), parent);
        } else {
            ExpandPlain(element, scope, std::move(attributes), parent);
        }
        --mNesting;
    }

    static Attributes ReadAttributes(const Element& element, const Scope& scope, Attributes overrides) {
        Attributes attributes;
        const int line = element.Line();
        for (const pugi::xml_attribute xml : element.xml.attributes()) {
            attributes.push_back({xml.name(), Substitute(xml.value(), scope, element), element.document->file, line});
        }
        // Overrides had their parameters filled in where they were written. Each replaces the
        // element's attribute of the same name and goes to the end, so it is also applied after
        // the others.
        for (Attribute& attribute : overrides) {
            Take(attributes, attribute.name);
            attributes.push_back(std::move(attribute));
        }
        return attributes;
    }

    // The scope is a copy, so an inner repeat hides the outer `$i` and `$n` only within itself. A
    // count of 3 gives i = 0, 1, 2 and n = 1, 2, 3; zero or less gives nothing.
    void ExpandRepeat(const Element& element, Scope scope, Attributes& attributes, NodePlan& parent) {
        const auto count = ParseInt(Take(attributes, "count").value_or(""));
        if (!count) element.Fail("<Repeat> needs a count");
        if (!attributes.empty()) FailUnknown(attributes.front(), element);
        for (int i = 0; i < *count; ++i) {
            scope.parameters["i"] = std::to_string(i);
            scope.parameters["n"] = std::to_string(i + 1);
            ExpandChildren(element, scope, parent);
        }
    }

    void ExpandInclude(const Element& element, const Scope& scope, Attributes attributes, NodePlan& parent) {
        const std::string path = Take(attributes, "layout").value_or("");
        const auto text = Assets::ReadText(fmt::format("layouts/{}.xml", path));
        if (!text) element.Fail(fmt::format("unknown layout \"{}\"", path));
        // Held back from the overrides, because `ExpandFile` names the plan after the path when
        // the file's root has no id, which would undo it.
        const auto id = Take(attributes, "id");
        NodePlan plan = ExpandFile(path, *text, std::move(attributes));
        if (id) plan.name = *id;
        // What stands inside the `<Include>` is added to the included root, behind its own
        // children, and sees the includer's parameters.
        ExpandChildren(element, scope, plan);
        parent.children.push_back(std::move(plan));
    }

    const Element* FindTemplate(const Element& use) {
        // Goes by the document in which the use is written. An element inside a shared template
        // thus finds only shared templates, even when a layout has one of the same name.
        for (const Templates* templates : {&mLocalTemplates[use.document], &Immortal<SharedTemplates>().byName}) {
            if (const auto found = templates->find(use.Name()); found != templates->end()) return &found->second;
        }
        return nullptr;
    }

    void ExpandTemplate(const Element& definition, const Element& use, const Scope& outer, Attributes attributes,
                        NodePlan& parent) {
        // The scope keeps the address of `outer`, which lasts as long as this call.
        Scope scope{.use = use, .outer = &outer};
        for (const pugi::xml_attribute parameter : definition.xml.attributes()) {
            if (std::string_view(parameter.name()) == "name") continue;
            const auto given = Take(attributes, parameter.name());
            // Parameters are filled in the order of the definition, so a default may use those
            // before it. With size="80" icon="$size", a use that gives a size of 100 gets 100 for
            // both.
            scope.parameters[parameter.name()] = given ? *given : Substitute(parameter.value(), scope, definition);
        }
        const auto body = definition.Children();
        if (body.size() != 1) definition.Fail("a template holds exactly one element");
        // Looked up before the attributes are moved away. The name is the id given at the use,
        // else the id of the template's element, else the template's name.
        const bool named = std::ranges::find(attributes, "id", &Attribute::name) != attributes.end();
        NodePlan plan = ExpandSingle(body.front(), scope, std::move(attributes));
        if (!named && !body.front().xml.attribute("id")) plan.name = use.Name();

        const bool placesChildren =
            !definition.xml.find_node([](pugi::xml_node xml) { return std::string_view(xml.name()) == "Children"; })
                 .empty();
        // With a `<Children/>` in the definition the nodes have had their place, and adding all
        // would double them. Without one, everything goes to the template's root.
        ExpandChildren(use, outer, plan, placesChildren ? Pick::Components : Pick::All);
        parent.children.push_back(std::move(plan));
    }

    void ExpandPlain(const Element& element, const Scope& scope, Attributes attributes, NodePlan& parent) {
        // An empty value is a template's way of leaving an attribute out.
        std::erase_if(attributes, [](const Attribute& attribute) { return attribute.value.empty(); });
        const ComponentType* type = ComponentType::Find(element.Name());
        // A type without `make` is refused here, since building a plan calls it for each
        // component.
        if (element.Name() != "Node" && !(type && type->make)) {
            element.Fail(fmt::format("unknown component or template \"{}\"", element.Name()));
        }
        const bool makesNode = !type || type->MakesNode();
        NodePlan own{.name = makesNode ? Take(attributes, "id").value_or(std::string(element.Name())) : ""};
        // A component without a node of its own joins the plan of the node around it, while
        // anything else fills `own`.
        NodePlan& plan = makesNode ? own : parent;

        if (type) plan.components.push_back({type});
        for (Attribute& attribute : attributes) {
            // The component's fields come first, so one named like a node setting hides that
            // setting.
            if (const auto* reader = type ? FindReader(*type, attribute.name) : nullptr) {
                // `back()` is this element's component only as long as the children, which may add
                // more, have not been expanded.
                plan.components.back().fields.emplace_back(reader, std::move(attribute));
            } else if (const auto setter = makesNode ? FindNodeSetter(attribute.name) : nullptr) {
                plan.settings.emplace_back(setter, std::move(attribute));
            } else {
                FailUnknown(attribute, element);
            }
        }
        if (!makesNode && element.xml.first_child()) element.Fail("a component holds no elements");
        ExpandChildren(element, scope, plan);
        if (makesNode) parent.children.push_back(std::move(own));
    }

    static const ComponentType::FieldReader* FindReader(const ComponentType& type, std::string_view name) {
        // Static, because plans keep pointers to readers after the expander is gone.
        static const ComponentType::FieldReader kReadEnabled = [](Component& component, const FieldText& field) {
            bool enabled = true;
            ReadField(field, enabled);
            component.SetEnabled(enabled);
        };
        return name == "enabled" ? &kReadEnabled : type.FindField(name);
    }

    // A list, as the elements and the keys of `mLocalTemplates` hold addresses of its documents.
    std::list<Document> mDocuments;
    std::map<const Document*, Templates> mLocalTemplates;
    int mNesting = 0;
};

template <class V>
V Read(const FieldText& field) {
    V value{};
    ReadField(field, value);
    return value;
}

}  // namespace

// Null for an unknown name, which lets `ExpandPlain` report the attribute.
NodePlan::NodeSetter FindNodeSetter(std::string_view attribute) {
    using Text = const FieldText&;
    static const std::map<std::string_view, NodePlan::NodeSetter> kSetters = {
        {"x", [](Node& node, Text text) { node.SetX(Read<float>(text)); }},
        {"y", [](Node& node, Text text) { node.SetY(Read<float>(text)); }},
        {"scale", [](Node& node, Text text) { node.SetScale(Read<Vec2>(text)); }},
        {"rotation", [](Node& node, Text text) { node.SetRotation(Read<float>(text)); }},
        {"size", [](Node& node, Text text) { node.SetSize(Read<Vec2>(text)); }},
        {"width",
         [](Node& node, Text text) {
             // Keeps the height set so far, so the order of the attributes matters: a size of 100
             // by 50 followed by a width of 80 gives 80 by 50.
             node.SetSize({Read<float>(text), node.Size().y});
         }},
        {"height",
         [](Node& node, Text text) {
             node.SetSize({node.Size().x, Read<float>(text)});
         }},
        {"pivot", [](Node& node, Text text) { node.SetPivot(Read<Vec2>(text)); }},
        {"anchor", [](Node& node, Text text) { node.SetAnchor(Read<Vec2>(text)); }},
        {"fillX", [](Node& node, Text text) { node.SetFill(0, Read<Vec2>(text)); }},
        {"fillY", [](Node& node, Text text) { node.SetFill(1, Read<Vec2>(text)); }},
        {"fill",
         [](Node& node, Text text) {
             // Each axis gets its own component twice: a fill of (1, 0.5) sets (1, 1) for x and
             // (0.5, 0.5) for y.
             for (const int axis : {0, 1}) node.SetFill(axis, Vec2{Read<Vec2>(text)[axis]});
         }},
        {"alpha", [](Node& node, Text text) { node.SetAlpha(Read<float>(text)); }},
        {"depth", [](Node& node, Text text) { node.SetDepth(Read<int>(text)); }},
        {"active", [](Node& node, Text text) { node.SetActive(Read<bool>(text)); }},
        {"layer", [](Node& node, Text text) { node.SetLayer(Read<Layer>(text)); }},
        {"tag", [](Node& node, Text text) { node.SetTag(Read<std::string>(text)); }},
    };
    const auto found = kSetters.find(attribute);
    return found == kSetters.end() ? nullptr : found->second;
}

NodePlan ReadNodePlan(std::string_view path, const std::string& xml) {
    // Each layout gets a new expander, so the nesting count and the local templates start empty.
    return Expander().ExpandFile(path, xml);
}
