#pragma once

#include <string>
#include <vector>

#include "engine/layout/Schema.h"

// An attribute, with the parameters of its template filled in.
struct Attribute {
    std::string name;
    std::string value;
    std::string file;
    int line = 0;
};

// One node of a layout once every template has been expanded.
struct NodePlan {
    using NodeSetter = void (*)(Node&, const FieldText&);

    struct ComponentPlan {
        const ComponentType* type;
        std::vector<std::pair<const ComponentType::FieldReader*, Attribute>> fields;
    };

    std::string name;
    std::vector<std::pair<NodeSetter, Attribute>> settings;
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;
};

// Null when nodes have no such attribute.
NodePlan::NodeSetter FindNodeSetter(std::string_view attribute);

NodePlan ReadNodePlan(std::string_view path, const std::string& xml);
