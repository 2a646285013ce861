/*
 * Creates a scene node named after a class, using the readable form of its type name.
 */
#include "foundation/UI_Singleton.h"

#include <cxxabi.h>

#include <cstdlib>

Node& CreateNodeFor(const std::type_info& type) {
    // The demangler allocates the name with malloc, so it is released with `free`. On failure it
    // gives null, and the raw type name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return Node::Create(name ? name.get() : type.name());
}
