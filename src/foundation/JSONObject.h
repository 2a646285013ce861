#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

class DateTime;

// A table text that cannot be read, with the place at fault: a line of the text counted from 1, or else a row counted
// from 0 for a row that its reader refused.
class TableError : public std::runtime_error {
public:
    struct Line {
        int number;
    };
    struct Row {
        int index;
    };
    TableError(Line line, const std::string& message) : std::runtime_error(message), line(line.number) {}
    TableError(Row row, const std::string& message) : std::runtime_error(message), row(row.index) {}

    std::optional<int> line;
    std::optional<int> row;
};

// One JSON object, with typed getters that give a fallback for a member that is missing or of another kind.
class JSONObject {
public:
    // What a getter reads a column as. `Any` is a read that asks for no kind, such as a test for presence.
    enum class CellKind { Any, Bool, Int, Long, Float, Text, Texts, Ints, Floats };
    // While set, it is told of each column that a getter reads, and as what: the check of the tables watches the rows'
    // own readers through it.
    using ReadWatch = std::function<void(const JSONObject& object, std::string_view column, CellKind kind)>;
    static void WatchReads(ReadWatch watch) { sReadWatch = std::move(watch); }

    JSONObject() : JSONObject(Json::Map{}) {}
    // A text that is no JSON object gives an object without a map.
    explicit JSONObject(std::string_view jsonString);
    explicit JSONObject(Json::Map data);

    // Null without a map.
    const Json::Map* Data() const { return mData->IsMap() ? &mData->AsMap() : nullptr; }
    // Empty without a map.
    std::string ToString() const { return Data() ? mData->Dump() : ""; }
    static Json Deserialize(std::string_view text) { return Json::Parse(text); }
    static std::string Serialize(const Json& value) { return value.Dump(); }

    const Json& Get(std::string_view name) const {
        Watch(name, CellKind::Any);
        return Cell(name);
    }
    bool Has(std::string_view name) const { return !Get(name).IsNull(); }
    // Whether the column is there, even when its cell holds no value.
    bool HasColumn(std::string_view name) const;
    bool GetBoolean(std::string_view name, bool defaultValue = false) const;
    // A fraction is rounded, halves to even. Throws `std::overflow_error` beyond 32 bits.
    int GetInt(std::string_view name, int defaultValue = 0) const;
    // Integers only.
    int64_t GetLong(std::string_view name) const;
    float GetFloat(std::string_view name, float defaultValue = 0) const;
    double GetDouble(std::string_view name) const;
    // Only this form gives a number's digits.
    std::string GetString(std::string_view name) const;
    std::string GetString(std::string_view name, std::string_view defaultValue) const;
    // JSON has no dates, and a text is not taken for one: these always fall back.
    DateTime GetDataTime(std::string_view name) const;
    DateTime GetDataTime(std::string_view name, DateTime defaultValue) const;
    std::optional<JSONObject> GetJSONObject(std::string_view name) const;

    // None when the member is no list. Elements of another kind are skipped.
    std::optional<std::vector<bool>> GetBooleanList(std::string_view name) const;
    std::optional<std::vector<int>> GetIntList(std::string_view name) const;
    std::optional<std::vector<int64_t>> GetLongList(std::string_view name) const;
    std::optional<std::vector<double>> GetDoubleList(std::string_view name) const;
    std::optional<std::vector<std::string>> GetStringList(std::string_view name) const;
    std::optional<std::vector<JSONObject>> GetJSONList(std::string_view name) const;

    // The elements of a table cell such as "1/2/3": none when the column is missing, and 0 for one that is no number.
    std::vector<std::string> SplitStrings(std::string_view name) const;
    std::vector<int> SplitInts(std::string_view name) const;
    std::vector<float> SplitFloats(std::string_view name) const;

    // A header line and rows as a JSON list of objects. They throw `TableError` for a broken table.
    static std::string TsvToJson(std::string_view value);
    static std::string CsvToJson(std::string_view value);
    // A quoted field may hold separators, and keeps its quotes.
    static std::vector<std::string> SplitQuotedLine(std::string_view value, char separator);

private:
    const Json& Cell(std::string_view name) const { return (*mData)[name]; }
    void Watch(std::string_view name, CellKind kind) const {
        if (sReadWatch) sReadWatch(*this, name, kind);
    }

    static inline ReadWatch sReadWatch;

    // Shares the map of a value inside `owner`.
    JSONObject(const JSONObject& owner, const Json& part) : mData(owner.mData, &part) {}

    std::shared_ptr<const Json> mData;
};
