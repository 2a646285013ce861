#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/EnumNames.h"

// One value for `Format`: a text, a number, a flag ("True" or "False") or a member of a named enumeration.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : mValue(text) {}
    FormatArgument(const std::string& text) : mValue(std::string_view(text)) {}
    FormatArgument(const char* text) : mValue(std::string_view(text)) {}
    FormatArgument(std::same_as<bool> auto flag) : FormatArgument(flag ? "True" : "False") {}
    FormatArgument(float number) : mValue(number) {}
    FormatArgument(double number) : mValue(number) {}
    template <std::integral Int>
    requires(!std::same_as<Int, bool>) FormatArgument(Int number) : mValue(static_cast<int64_t>(number)) {}
    FormatArgument(NamedEnum auto member) : mValue(NameOf(member)) {
        if (NameOf(member).empty()) mValue = static_cast<int64_t>(member);
    }

    std::string ToString(std::string_view style) const;

private:
    std::variant<std::string_view, int64_t, float, double> mValue;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills a pattern that is known only at run time, such as a translated text. "{0}" is the first argument, and a number
// may have a style: "{0:D2}" (at least two digits), "{0:F1}" (one decimal), "{0:N0}" (groups, no decimals) or a picture
// such as "{0:#,##0.#}". Without a style a float shows at most seven significant digits. "{{" and "}}" are braces; a
// placeholder without an argument stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}
