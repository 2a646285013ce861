#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string_view Trim(std::string_view text);
// Keeps empty pieces: "a//b" gives three, and "" gives one.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The pieces between blanks, tabs and line ends.
std::vector<std::string_view> Words(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// These two know only the ASCII letters.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The length in bytes of the UTF-8 character that the text starts with; 0 for an empty text.
size_t FirstCharacterLength(std::string_view text);
// Breaks each line of a UTF-8 text into lines of at most `columns` characters, at blanks, which go, or after a '/'
// within a path, but not the one that begins it. A word with no such place that is longer than a line is cut.
std::string WrapLines(std::string_view text, size_t columns);

// The whole text, blanks aside, must be a finite number within range. The locale plays no role.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
