/*
 * Turns the text of layout attributes into typed values and keeps the registry of component
 * classes that layouts can name. Register fills the registry as static initialisers run, and the
 * lookups read it later, going from a class to its bases. The ReadField overloads report bad text
 * by throwing through Fail, so the code after a failed check does not run. References and handlers
 * are looked up in the tree around the field's node, so the nodes they name must exist before such
 * fields are read.
 */
#include "engine/layout/Schema.h"

#include <fmt/core.h>

#include <typeindex>
#include <unordered_map>

#include "engine/base/Immortal.h"
#include "engine/layout/Layout.h"

namespace {

// Owns the types by class and points to them by name. The pointers survive later registrations
// because an unordered_map does not move its elements when it grows.
struct Registry {
    std::unordered_map<std::type_index, ComponentType> byType;
    std::map<std::string, const ComponentType*, std::less<>> byName;
};

// Sums and products without blanks or brackets, such as "2*80-160", for templates that compute their places.
std::optional<double> Evaluate(std::string_view text) {
    if (const auto number = ParseDouble(text)) return number;
    // Sums are split before products so that products bind tighter, and from the right so that
    // equals group to the left: "10-4-3" becomes "10-4" and "3", giving 3.
    for (const std::string_view operators : {"+-", "*/"}) {
        for (size_t at = text.size(); at-- > 1;) {
            // An operator right after another is the sign of a number, so "2*-3" splits at the
            // star. The loop stops before position 0, where a sign may stand too.
            const bool isSign = std::string_view("+-*/").find(text[at - 1]) != text.npos;
            if (isSign || operators.find(text[at]) == text.npos) continue;
            const auto left = Evaluate(text.substr(0, at));
            const auto right = Evaluate(text.substr(at + 1));
            if (!left || !right) return std::nullopt;
            switch (text[at]) {
                case '+': return *left + *right;
                case '-': return *left - *right;
                case '*': return *left * *right;
                default: return *right == 0 ? std::nullopt : std::optional(*left / *right);
            }
        }
    }
    return std::nullopt;
}

double ReadNumber(const FieldText& field) {
    const auto number = Evaluate(field.text);
    if (!number) field.Fail("expected a number");
    return *number;
}

std::optional<Vec2> NamedPoint(std::string_view name) {
    constexpr std::string_view kNames[] = {"BottomLeft", "Bottom",  "BottomRight", "Left",    "Center",
                                           "Right",      "TopLeft", "Top",         "TopRight"};
    // The names run in rows from the bottom left, so "TopLeft", index 6, is column 0 of row 2,
    // hence (0, 1).
    for (int i = 0; i < 9; ++i) {
        if (name == kNames[i]) return Vec2(i % 3, i / 3) * 0.5f;
    }
    return std::nullopt;
}

Node* FindNearest(const FieldText& field, std::string_view path) {
    if (path == ".") return field.node;
    if (path.starts_with("./")) return field.node->Find(path.substr(2));
    const std::string_view first = path.substr(0, path.find('/'));
    for (Node* scope = field.node;; scope = scope->Parent()) {
        if (Node* found = scope->Find(path)) return found;
        // A scope can itself be the start of the path: from inside "Shop", "Shop/Buy" looks for
        // "Buy" under it. The climb ends here even if the rest is not found.
        if (scope->Name() == first) return first == path ? scope : scope->Find(path.substr(first.size() + 1));
        // A copy placed outside its original's layout looks no further than the top of its own tree.
        if (scope == field.layoutRoot || !scope->Parent() || scope->Parent() == &Node::Root()) return nullptr;
    }
}

// Resolved on demand, since static initialisers in different source files run in no fixed order
// and a base may register after its derived class. Null for an unregistered base, which ends the
// walks.
const ComponentType* BaseOf(const ComponentType& type) {
    return ComponentType::Find(*type.base);
}

}  // namespace

void FieldText::Fail(std::string_view message) const {
    throw AssetError(file, line, fmt::format("\"{}\": {}", text, message));
}

std::vector<FieldText> FieldText::Entries() const {
    std::vector<FieldText> entries;
    // The copy keeps node, file and line, so an entry resolves and fails in the same place as the
    // whole field but quotes its own word.
    for (const std::string_view word : Words(text)) entries.emplace_back(*this).text = word;
    return entries;
}

std::vector<Node*> FieldText::Nodes() const {
    // One null instead of an empty list, so that a single reference passes its count check and a
    // list keeps the slot.
    if (text == "-") return {nullptr};
    if (!text.starts_with('#')) Fail("a reference starts with '#'");
    const bool children = text.ends_with("/*");
    Node* found = FindNearest(*this, text.substr(1, text.size() - (children ? 3 : 1)));
    if (!found) Fail("unknown reference");
    return children ? found->Children() : std::vector{found};
}

void ReadField(const FieldText& field, bool& value) {
    if (field.text != "true" && field.text != "false") field.Fail("expected true or false");
    value = field.text == "true";
}

void ReadField(const FieldText& field, int& value) {
    value = ToInt(ReadNumber(field));
}

void ReadField(const FieldText& field, int64_t& value) {
    value = ToInt64(ReadNumber(field));
}

void ReadField(const FieldText& field, float& value) {
    value = static_cast<float>(ReadNumber(field));
}

void ReadField(const FieldText& field, std::string& value) {
    value = field.text;
}

void ReadField(const FieldText& field, Vec2& value) {
    if (const auto point = NamedPoint(field.text)) {
        value = *point;
        return;
    }
    const auto entries = field.Entries();
    if (entries.empty() || entries.size() > 2) field.Fail("expected one or two numbers");
    // With one entry, front and back are the same, so "3" gives (3, 3).
    value = Vec2(ReadNumber(entries.front()), ReadNumber(entries.back()));
}

void ReadField(const FieldText& field, Color& value) {
    const auto color = Color::FromHex(field.text);
    if (!color) field.Fail("expected a colour as RRGGBB or RRGGBBAA");
    value = *color;
}

void ReadField(const FieldText& field, const Layout*& value) {
    value = Layout::Find(field.text);
    if (!value) field.Fail("unknown layout");
}

void ReadField(const FieldText& field, Handler& value) {
    std::string_view name = field.text;
    Node* node = field.node;
    // Splits at the last dot: "#Shop.Click_Buy" starts the search for "Click_Buy" at the node
    // "#Shop".
    if (const size_t dot = name.rfind('.'); name.starts_with('#') && dot != name.npos) {
        FieldText reference = field;
        reference.text = name.substr(0, dot);
        Ref<Node> target;
        ReadField(reference, target);
        node = target;
        name.remove_prefix(dot + 1);
    }
    // The nearest node upward wins, and within it the first component with such a method. Unlike a
    // node reference, this climb does not stop at the layout's root.
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (const auto method = FindHandler(*component, name)) {
                value = {component.get(), method, std::string(name)};
                return;
            }
        }
    }
    field.Fail("unknown handler");
}

void ReadField(const FieldText& field, Action& value) {
    Handler handler;
    ReadField(field, handler);
    value = std::move(handler);
}

void ReadField(const FieldText& field, Event<>& value) {
    std::vector<Handler> handlers;
    ReadField(field, handlers);
    // The list has been read in full by now, so an unknown name throws before a listener is added.
    for (const Handler& handler : handlers) value.Add(handler.target, handler);
}

ComponentType& ComponentType::Register(std::string_view name, const std::type_info& type, const std::type_info& base) {
    auto& registry = Immortal<Registry>();
    ComponentType& registered = registry.byType[type];
    registered.base = &base;
    registry.byName.emplace(name, &registered);
    return registered;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto& byName = Immortal<Registry>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
    const auto& byType = Immortal<Registry>().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : &found->second;
}

const ComponentType::FieldReader* ComponentType::FindField(std::string_view name) const {
    // Starts at the class itself, so its own field hides one of the same name in a base.
    for (const ComponentType* type = this; type; type = BaseOf(*type)) {
        if (const auto found = type->fields.find(name); found != type->fields.end()) return &found->second;
    }
    return nullptr;
}

Component::Method ComponentType::FindHandler(std::string_view name) const {
    for (const ComponentType* type = this; type; type = BaseOf(*type)) {
        if (const auto found = type->handlers.find(name); found != type->handlers.end()) return found->second;
    }
    return nullptr;
}

bool ComponentType::MakesNode() const {
    const ComponentType* parent = BaseOf(*this);
    return makesNode || (parent && parent->MakesNode());
}

Component::Method FindHandler(const Component& component, std::string_view name) {
    // typeid gives the object's actual class. If that is unregistered the result is null, even
    // when a base has the handler.
    const ComponentType* type = ComponentType::Find(typeid(component));
    return type ? type->FindHandler(name) : nullptr;
}
