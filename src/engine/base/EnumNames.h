#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/base/Text.h"

// Gives an enumeration, whose members count up from 0, its names. It stands at namespace scope:
//     enum class Side { Left, Right };
//     ENUM_NAMES(Side, "Left", "Right");
#define ENUM_NAMES(Enum, ...)                                      \
    inline std::span<const std::string_view> NameTable(Enum) {     \
        static constexpr std::string_view names[] = {__VA_ARGS__}; \
        return names;                                              \
    }                                                              \
    static_assert(std::is_enum_v<Enum>)

template <class E>
concept NamedEnum = requires(E value) {
    NameTable(value);
};

template <NamedEnum E>
int EnumCount() {
    return static_cast<int>(NameTable(E{}).size());
}

// None when no member has that value.
template <NamedEnum E>
std::optional<E> EnumFromInt(int value) {
    if (value < 0 || value >= EnumCount<E>()) return std::nullopt;
    return static_cast<E>(value);
}

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
    return EnumFromInt<E>(static_cast<int>(value)) ? NameTable(value)[static_cast<size_t>(value)] : std::string_view{};
}

// Ignores case.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; i < EnumCount<E>(); ++i) {
        if (EqualsIgnoreCase(NameTable(E{})[i], name)) return static_cast<E>(i);
    }
    return std::nullopt;
}
