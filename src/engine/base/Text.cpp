/*
 * Splits, searches, wraps and parses text. Trim, Split and Words return views into the caller's
 * text, which must outlive them, while Replace, ToLower and WrapLines build new strings. The
 * public parsers share ParseNumber, which trims first, and WrapLines uses Split for the existing
 * lines and FirstCharacterLength to step through UTF-8.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so the plus is removed here. "+-5" keeps its plus
    // and therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The three tests reject, in turn, empty or out-of-range input, trailing characters as in
    // "12px", and the "inf" and "nan" that from_chars reads as floats.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // Without a further blank the search gives npos, and substr then takes all the rest as the
        // last word.
        words.push_back(text.substr(0, text.find_first_of(kBlanks)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match in the source, so inserted text is not searched again:
    // replacing "a" by "aa" in "aa" gives "aaaa". An empty pattern leaves the text as it is.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

size_t FirstCharacterLength(std::string_view text) {
    // The first byte counts whatever it is, so a stray continuation byte still has length 1 and
    // loops over characters move on.
    size_t length = text.empty() ? 0 : 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return length;
}

std::string WrapLines(std::string_view text, size_t columns) {
    const auto characters = [](std::string_view line) {
        return std::ranges::count_if(line, [](char c) { return (c & 0xC0) != 0x80; });
    };
    std::string wrapped;
    const std::vector<std::string_view> lines = Split(text, '\n');
    for (size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) wrapped += '\n';
        std::string_view rest = lines[index];
        while (static_cast<size_t>(characters(rest)) > columns) {
            // In bytes: where the line ends, where the next one begins, and where `columns` characters end.
            size_t end = 0;
            size_t next = 0;
            size_t full = 0;
            // Looks at one character more than fits, because a blank just past the edge is still a
            // good break. For "ab cd/ef", 6 columns give "ab cd/" and "ef". With 5 the slash no
            // longer fits, so the break falls on the blank and gives "ab" and "cd/ef".
            for (size_t at = 0, count = 0; count <= columns; at += FirstCharacterLength(rest.substr(at)), ++count) {
                if (count == columns) full = at;
                const char before = at > 0 ? rest[at - 1] : ' ';
                // A blank at the very start is no break, as it would leave an empty line.
                if (rest[at] == ' ' && at > 0) {
                    end = next = at;
                } else if (rest[at] == '/' && count < columns && before != ' ' && before != '(') {
                    // The slash stays on the line it ends, hence the place after it, and it must
                    // itself fit within the columns.
                    end = next = at + 1;
                }
            }
            // No break was found, so the word is cut at the full width. With at least one column
            // this takes off a character, and the loop advances.
            if (end == 0) end = next = full;
            const std::string_view line = rest.substr(0, end);
            // For a line of blanks alone the search gives npos, and adding 1 wraps to 0, which
            // leaves an empty line.
            wrapped.append(line.substr(0, line.find_last_not_of(' ') + 1)) += '\n';
            rest.remove_prefix(next);
            // If only blanks remain the search gives npos, which min turns into the whole length.
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        }
        wrapped += rest;
    }
    return wrapped;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}
