/*
 * Reads typed values out of a shared JSON tree and turns tab- or comma-separated tables into JSON
 * text. The getters for single cells, apart from those for dates, first report the read through
 * Watch, then test the kind of the cell and fall back when it does not match. The object and list
 * getters go through Get, and the objects they hand out share the tree. TableToJson cuts its lines
 * with SplitQuotedLine and lets IsBareCell decide which cells are written without quotes, which in
 * turn decides the getter that finds the value later.
 */
#include "foundation/JSONObject.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int ToCheckedInt(const Json& number) {
    const double rounded = std::nearbyint(number.AsDouble());
    // A value outside the range of int differs from its own conversion, so it throws instead of
    // turning into another number.
    if (rounded != ToInt(rounded)) throw std::overflow_error(number.ToText() + " does not fit a 32-bit integer");
    return ToInt(rounded);
}

// A value that is no list gives nullopt, while a list without a fitting element gives an empty
// vector. The test runs first, so convert sees only elements that passed it. std::invoke accepts
// member functions of Json as well as plain callables.
template <class T, class Test, class Convert>
std::optional<std::vector<T>> Collect(const Json& list, Test test, Convert convert) {
    if (!list.IsList()) return std::nullopt;
    std::vector<T> result;
    for (const Json& element : list.AsList()) {
        if (std::invoke(test, element)) result.push_back(std::invoke(convert, element));
    }
    return result;
}

template <class T>
std::vector<T> ParseEach(const std::vector<std::string>& texts, std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> numbers;
    // A text that does not parse becomes 0 instead of being dropped, so later numbers keep their
    // positions: 1/x/3 gives 1, 0, 3.
    for (const std::string& text : texts) numbers.push_back(parse(text).value_or(0));
    return numbers;
}

// The length of the quoted field that the text starts with; 0 when it has none that closes.
size_t QuotedLength(std::string_view text) {
    if (!text.starts_with('"')) return 0;
    size_t length = 0;
    // A doubled quote belongs to the field, so the search jumps over the pair. In "a""b",c the
    // quote at index 2 is followed by another, the one at 5 by the comma, and the length is 6.
    for (size_t quote = text.find('"', 1); quote != text.npos; quote = text.find('"', quote + 2)) {
        length = quote + 1;
        if (!text.substr(length).starts_with('"')) break;
    }
    return length;
}

bool IsBareCell(std::string_view cell) {
    // Trimming serves this test alone; TableToJson writes the cell with its spaces.
    cell = Trim(cell);
    return ParseFloat(cell) || EqualsIgnoreCase(cell, "true") || EqualsIgnoreCase(cell, "false") || cell == "NaN" ||
           cell == "Infinity" || cell == "-Infinity";
}

std::string EscapeQuotes(std::string_view cell) {
    // Quotes that are already escaped are unescaped first, so that both forms end with one
    // backslash. Escaping them directly would double the backslash and let the quote close the
    // JSON string.
    return Replace(Replace(cell, "\\\"", "\""), "\"", "\\\"");
}

std::string TableToJson(std::string_view table, char separator, bool escapeQuotes) {
    // Each line that holds something, with its number in the text.
    std::vector<std::pair<int, std::string_view>> lines;
    // Empty lines are counted but not kept, so an error names the line as it stands in the text.
    int number = 0;
    for (const std::string_view line : Split(table, '\n')) {
        ++number;
        if (!line.empty()) lines.emplace_back(number, line);
    }
    // A header without a single row is refused as well.
    if (lines.size() < 2) throw TableError(TableError::Line{1}, "Must have header line.");

    const auto header = JSONObject::SplitQuotedLine(lines[0].second, separator);
    std::string json = "[";
    for (size_t row = 1; row < lines.size(); ++row) {
        const auto cells = JSONObject::SplitQuotedLine(lines[row].second, separator);
        if (cells.size() != header.size()) {
            throw TableError(TableError::Line{lines[row].first}, "Field count must match header count.");
        }
        json += row == 1 ? "{" : ",\n{";
        for (size_t column = 0; column < cells.size(); ++column) {
            const std::string& cell = cells[column];
            json += (column == 0 ? "\"" : ",\"") + header[column] + "\":";
            json += IsBareCell(cell) ? cell : '"' + (escapeQuotes ? EscapeQuotes(cell) : cell) + '"';
        }
        json += '}';
    }
    return json + "]\n";
}

// A true or false cell yields an empty text, not its word.
std::string CellText(const Json& cell) {
    return cell.IsBool() ? "" : cell.ToText();
}

// A missing column gives no pieces. A cell with a lone 5 was written unquoted by TableToJson and
// arrives as a number, so it goes through CellText before the split.
std::vector<std::string> SplitCell(const Json& cell) {
    if (cell.IsNull()) return {};
    const std::string text = CellText(cell);
    const auto pieces = Split(text, '/');
    return std::vector<std::string>(pieces.begin(), pieces.end());
}

}  // namespace

// The parsed value is kept whatever its kind; Data tests for a map on each call.
JSONObject::JSONObject(std::string_view jsonString) : mData(std::make_shared<Json>(Json::Parse(jsonString))) {}

JSONObject::JSONObject(Json::Map data) : mData(std::make_shared<Json>(std::move(data))) {}

bool JSONObject::HasColumn(std::string_view name) const {
    const Json::Map* map = Data();
    // Compares names and not values, so a member that holds null counts, unlike in Has. The watch
    // is not told of this test.
    return map && std::ranges::any_of(*map, [name](const Json::Member& member) { return member.name == name; });
}

bool JSONObject::GetBoolean(std::string_view name, bool defaultValue) const {
    // Comes before the cell is looked at, so the watch also hears of columns that are missing.
    Watch(name, CellKind::Bool);
    return Cell(name).IsBool() ? Cell(name).AsBool() : defaultValue;
}

int JSONObject::GetInt(std::string_view name, int defaultValue) const {
    Watch(name, CellKind::Int);
    return Cell(name).IsNumber() ? ToCheckedInt(Cell(name)) : defaultValue;
}

int64_t JSONObject::GetLong(std::string_view name) const {
    Watch(name, CellKind::Long);
    // A fraction gives 0 here, where GetInt would round it.
    return Cell(name).IsInteger() ? Cell(name).AsInt64() : 0;
}

float JSONObject::GetFloat(std::string_view name, float defaultValue) const {
    Watch(name, CellKind::Float);
    return Cell(name).IsNumber() ? static_cast<float>(Cell(name).AsDouble()) : defaultValue;
}

double JSONObject::GetDouble(std::string_view name) const {
    Watch(name, CellKind::Float);
    return Cell(name).IsNumber() ? Cell(name).AsDouble() : 0;
}

std::string JSONObject::GetString(std::string_view name) const {
    Watch(name, CellKind::Text);
    return CellText(Cell(name));
}

std::string JSONObject::GetString(std::string_view name, std::string_view defaultValue) const {
    Watch(name, CellKind::Text);
    return Cell(name).IsString() ? Cell(name).AsString() : std::string(defaultValue);
}

DateTime JSONObject::GetDataTime(std::string_view name) const {
    return GetDataTime(name, DateTime());
}

DateTime JSONObject::GetDataTime(std::string_view /*name*/, DateTime defaultValue) const {
    return defaultValue;
}

std::optional<JSONObject> JSONObject::GetJSONObject(std::string_view name) const {
    if (!Get(name).IsMap()) return std::nullopt;
    // Shares ownership of the whole tree, so the part stays valid after this object is gone.
    return JSONObject(*this, Get(name));
}

std::optional<std::vector<bool>> JSONObject::GetBooleanList(std::string_view name) const {
    return Collect<bool>(Get(name), &Json::IsBool, &Json::AsBool);
}

std::optional<std::vector<int>> JSONObject::GetIntList(std::string_view name) const {
    // IsInteger drops fractions before ToCheckedInt could round them: [1, 2.5, 3] gives 1 and 3.
    // An integer beyond 32 bits throws.
    return Collect<int>(Get(name), &Json::IsInteger, ToCheckedInt);
}

std::optional<std::vector<int64_t>> JSONObject::GetLongList(std::string_view name) const {
    return Collect<int64_t>(Get(name), &Json::IsInteger, &Json::AsInt64);
}

std::optional<std::vector<double>> JSONObject::GetDoubleList(std::string_view name) const {
    // Whole numbers are skipped: [1, 2.5] gives only 2.5.
    const auto isFraction = [](const Json& element) { return element.IsNumber() && !element.IsInteger(); };
    return Collect<double>(Get(name), isFraction, &Json::AsDouble);
}

std::optional<std::vector<std::string>> JSONObject::GetStringList(std::string_view name) const {
    return Collect<std::string>(Get(name), &Json::IsString, &Json::AsString);
}

std::optional<std::vector<JSONObject>> JSONObject::GetJSONList(std::string_view name) const {
    return Collect<JSONObject>(Get(name), &Json::IsMap, [this](const Json& map) { return JSONObject(*this, map); });
}

std::vector<std::string> JSONObject::SplitStrings(std::string_view name) const {
    Watch(name, CellKind::Texts);
    return SplitCell(Cell(name));
}

std::vector<int> JSONObject::SplitInts(std::string_view name) const {
    Watch(name, CellKind::Ints);
    return ParseEach(SplitCell(Cell(name)), ParseInt);
}

std::vector<float> JSONObject::SplitFloats(std::string_view name) const {
    Watch(name, CellKind::Floats);
    return ParseEach(SplitCell(Cell(name)), ParseFloat);
}

std::string JSONObject::TsvToJson(std::string_view value) {
    return TableToJson(value, '\t', /*escapeQuotes=*/true);
}

std::string JSONObject::CsvToJson(std::string_view value) {
    return TableToJson(value, ',', /*escapeQuotes=*/false);
}

std::vector<std::string> JSONObject::SplitQuotedLine(std::string_view value, char separator) {
    std::vector<std::string> fields;
    while (true) {
        const size_t quoted = QuotedLength(value);
        // The search starts behind the closing quote, so separators inside a quoted field do not
        // end it: a,"b,c",d gives three fields.
        const size_t end = value.find(separator, quoted);
        // Dropping the carriage return keeps it out of the last field when lines end in CR LF.
        fields.push_back(Replace(value.substr(0, quoted > 0 ? quoted : end), "\r", ""));
        // After a separator at the very end the rest is empty, and the next round adds it as a
        // last, empty field.
        if (end == value.npos) return fields;
        value.remove_prefix(end + 1);
    }
}
