#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Node.h"

class Layout;

// An attribute's text, with the place in the layout that its references and errors start from.
struct FieldText {
    std::string_view text;
    Node* node;
    Node* layoutRoot;
    std::string_view file;
    int line;

    [[noreturn]] void Fail(std::string_view message) const;
    // The blank-separated entries of a list.
    std::vector<FieldText> Entries() const;
    // The nodes that "#name/name" names: one, all its children for a trailing "/*", or a null for "-".
    std::vector<Node*> Nodes() const;
};

void ReadField(const FieldText& field, bool& value);
void ReadField(const FieldText& field, int& value);
void ReadField(const FieldText& field, int64_t& value);
void ReadField(const FieldText& field, float& value);
void ReadField(const FieldText& field, std::string& value);
// "x y", one number for both, or the name of a point of a box, such as "TopLeft".
void ReadField(const FieldText& field, Vec2& value);
void ReadField(const FieldText& field, Color& value);
// A layout to make copies of, by its path.
void ReadField(const FieldText& field, const Layout*& value);

// The component method that an attribute such as `click="Click_Buy"` names.
struct Handler {
    Ref<Component> target;
    Component::Method method = nullptr;
    std::string name;

    explicit operator bool() const { return target != nullptr; }
    void operator()() const {
        if (Component* component = target) (component->*method)();
    }
};
void ReadField(const FieldText& field, Handler& value);
void ReadField(const FieldText& field, Action& value);
// Adds a listener for each handler in the list.
void ReadField(const FieldText& field, Event<>& value);

template <NamedEnum E>
void ReadField(const FieldText& field, E& value) {
    const auto member = EnumFromName<E>(field.text);
    if (!member) field.Fail("unknown name");
    value = *member;
}

template <class T>
Ref<T> RefFromNode(const FieldText& field, Node* node) {
    if constexpr (std::same_as<T, Node>) {
        return node;
    } else {
        T* component = node ? node->Get<T>() : nullptr;
        if (node && !component) field.Fail("the node lacks the component that this field needs");
        return component;
    }
}

template <class T>
void ReadField(const FieldText& field, Ref<T>& value) {
    const auto nodes = field.Nodes();
    if (nodes.size() != 1) field.Fail("expected one node");
    value = RefFromNode<T>(field, nodes.front());
}

template <class T>
void ReadField(const FieldText& field, std::vector<Ref<T>>& values) {
    values.clear();
    for (const FieldText& entry : field.Entries()) {
        for (Node* node : entry.Nodes()) values.push_back(RefFromNode<T>(entry, node));
    }
}

template <class T>
void ReadField(const FieldText& field, std::vector<T>& values) {
    values.clear();
    for (const FieldText& entry : field.Entries()) ReadField(entry, values.emplace_back());
}

template <class T>
void ReadField(const FieldText& field, std::optional<T>& value) {
    ReadField(field, value.emplace());
}

// What layouts know of a component class.
struct ComponentType {
    using FieldReader = std::function<void(Component&, const FieldText&)>;

    const std::type_info* base = nullptr;
    std::unique_ptr<Component> (*make)() = nullptr;
    bool makesNode = false;
    std::map<std::string, FieldReader, std::less<>> fields;
    std::map<std::string, Component::Method, std::less<>> handlers;

    static ComponentType& Register(std::string_view name, const std::type_info& type, const std::type_info& base);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);

    // These include what the base classes have.
    const FieldReader* FindField(std::string_view name) const;
    Component::Method FindHandler(std::string_view name) const;
    bool MakesNode() const;

    template <class V>
    void AddField(const char* name, V Component::*member) {
        fields[name] = [member](Component& component, const FieldText& field) { ReadField(field, component.*member); };
    }
};

// Null when the component's class has no such handler.
Component::Method FindHandler(const Component& component, std::string_view name);

// What a class's static `Describe` fills in: the fields that a layout may set and the handlers that it may name.
template <class T>
class Schema {
public:
    explicit Schema(ComponentType& type) : mType(type) {}

    template <class V, std::derived_from<Component> Owner>
    void Field(const char* name, V Owner::*member) {
        mType.AddField(name, static_cast<V Component::*>(member));
    }
    template <std::derived_from<Component> Owner>
    void Handler(const char* name, void (Owner::*method)()) {
        mType.handlers[name] = static_cast<Component::Method>(method);
    }
    // The element stands for a node of its own, in place of adding the component to the node around it.
    void MakesNode() { mType.makesNode = true; }

private:
    ComponentType& mType;
};

template <class T, std::derived_from<Component> Base>
requires std::derived_from<T, Base>
bool RegisterComponent(std::string_view name) {
    ComponentType& type = ComponentType::Register(name, typeid(T), typeid(Base));
    if constexpr (std::is_default_constructible_v<T>) type.make = &Component::Make<T>;
    Schema<T> schema(type);
    if constexpr (requires { T::Describe(schema); }) T::Describe(schema);
    return true;
}

// Stands in a class's source file and makes it an element of layouts, with its own fields and those of `Base`.
#define REGISTER_COMPONENT(Class, Base) \
    [[maybe_unused]] static const bool k##Class##Registered = RegisterComponent<Class, Base>(#Class)
