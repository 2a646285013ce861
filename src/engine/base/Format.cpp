/*
 * Fills patterns at run time and prints numbers in a requested style. `FormatList` walks the
 * pattern and asks the chosen argument for its text; a styled number becomes a `Decimal`, is
 * rounded on its digits and is then laid out by `Print`. Numbers without a style bypass that path.
 */
#include "engine/base/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A number as its decimal digits, so that rounding sees what a reader would and not the binary value.
struct Decimal {
    bool negative = false;
    std::string digits;
    // How many of the digits stand before the point; it may lie outside them.
    int point = 0;
};

// Least and most digits of the output. Decimals between the two counts are printed up to the last
// one that is not zero.
struct NumberStyle {
    size_t leastWholeDigits = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool groups = false;
};

NumberStyle ParseStyle(std::string_view style) {
    const auto count = [style](int fallback) {
        // The digits after the style letter, held within 0 to 99 so that a pattern cannot ask for
        // huge padding.
        return static_cast<size_t>(std::clamp(ParseInt(style.substr(1)).value_or(fallback), 0, 99));
    };
    switch (style.front()) {
        case 'D': return {std::max<size_t>(count(1), 1)};
        case 'F': return {1, count(2), count(2)};
        case 'N': return {1, count(2), count(2), true};
        default: break;
    }
    // Anything else is a picture, in which "0" demands a digit and "#" allows one. "#,##0.#" gives
    // one whole digit at least, no required decimal, one at most, and groups because a comma
    // stands before the point.
    const size_t point = style.find('.');
    const std::string whole = Replace(style.substr(0, point), ",", "");
    const std::string_view decimals = point == style.npos ? "" : style.substr(point + 1);
    const size_t firstZero = std::min(whole.find('0'), whole.size());
    return {whole.size() - firstZero, decimals.find_last_of('0') + 1, decimals.size(), style.find(',') < point};
}

Decimal ToDecimal(int64_t number) {
    // The sign is cut from the text instead of negating the number, which would overflow for the
    // smallest 64-bit value.
    const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    return {number < 0, digits, static_cast<int>(digits.size())};
}

Decimal ToDecimal(double number, int significant) {
    const std::string text = fmt::format("{:.{}e}", std::abs(number), significant - 1);
    const size_t exponent = text.find('e');
    // Scientific form has one digit before the point, hence the 1: 12.5 has exponent 1 and point
    // 2, while 0.05 has exponent -2 and point -1.
    return {number < 0, Replace(text.substr(0, exponent), ".", ""), std::stoi(text.substr(exponent + 1)) + 1};
}

// Leaves exactly `decimals` digits after the point and at least one before it. Halves go away from zero.
void Round(Decimal& number, size_t decimals) {
    // One zero more than the point needs, so that a carry has room: 9.96 to one decimal is held as
    // "0996", cut to "099" and raised to "100", which is 10.0.
    const int padding = std::max(0, -number.point) + 1;
    number.digits.insert(0, static_cast<size_t>(padding), '0');
    number.point += padding;
    const size_t kept = static_cast<size_t>(number.point) + decimals;
    const bool up = kept < number.digits.size() && number.digits[kept] >= '5';
    number.digits.resize(kept, '0');
    if (!up) return;
    size_t last = kept - 1;
    // The leading zero added above ends this loop at the latest.
    for (; number.digits[last] == '9'; --last) number.digits[last] = '0';
    ++number.digits[last];
}

std::string Print(Decimal number, const NumberStyle& style) {
    Round(number, style.mostDecimals);
    // Tested after rounding, so that -0.04 with one decimal prints "0.0" without a sign.
    const bool zero = number.digits.find_first_not_of('0') == std::string::npos;
    std::string whole = number.digits.substr(0, static_cast<size_t>(number.point));
    std::string decimals = number.digits.substr(whole.size());

    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < style.leastWholeDigits) whole.insert(0, style.leastWholeDigits - whole.size(), '0');
    // Commas go in from the right, so the places further left stay valid: 1234567 gets one at 4,
    // then at 1.
    for (size_t at = whole.size(); style.groups && at > 3;) whole.insert(at -= 3, 1, ',');
    decimals.resize(std::max(decimals.find_last_not_of('0') + 1, style.leastDecimals), '0');
    return (number.negative && !zero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string PrintReal(double number, int significant, std::string_view style) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    if (!style.empty()) return Print(ToDecimal(number, significant), ParseStyle(style));
    // Zero is handled apart because a negative zero would print as "-0".
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, significant);
}

}  // namespace

std::string FormatArgument::ToString(std::string_view style) const {
    if (const auto* text = std::get_if<std::string_view>(&mValue)) return std::string(*text);
    if (const auto* number = std::get_if<float>(&mValue)) return PrintReal(*number, kFloatDigits, style);
    if (const auto* number = std::get_if<double>(&mValue)) return PrintReal(*number, kDoubleDigits, style);
    const int64_t number = std::get<int64_t>(mValue);
    return style.empty() ? std::to_string(number) : Print(ToDecimal(number), ParseStyle(style));
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        // A brace that is never closed is plain text.
        if (const size_t end = pattern.front() == '{' ? pattern.find('}') : pattern.npos; end != pattern.npos) {
            const std::string_view placeholder = pattern.substr(1, end - 1);
            const size_t colon = placeholder.find(':');
            const int index = ParseInt(placeholder.substr(0, colon)).value_or(-1);
            if (index >= 0 && index < std::ssize(arguments)) {
                // The text goes straight to the result and is not scanned again, so braces inside
                // an argument are harmless to the pattern.
                result += arguments.begin()[index].ToString(colon == pattern.npos ? "" : placeholder.substr(colon + 1));
                pattern.remove_prefix(end + 1);
                continue;
            }
        }
        result += pattern.front();
        // A doubled brace is written once and skipped twice: "{{0}}" fails as a placeholder, since
        // "{0" is no index, and comes out as "{0}".
        pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
    return result;
}
