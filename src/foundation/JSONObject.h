#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

class DateTime;

// One JSON object, with typed getters that give a fallback for a member that is missing or of another kind.
class JSONObject {
public:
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

    const Json& Get(std::string_view name) const { return (*mData)[name]; }
    bool Has(std::string_view name) const { return mData->Has(name); }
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

    // A header line and rows as a JSON list of objects. They throw `std::runtime_error` for a broken table.
    static std::string TsvToJson(std::string_view value);
    static std::string CsvToJson(std::string_view value);
    // A quoted field may hold separators, and keeps its quotes.
    static std::vector<std::string> SplitQuotedLine(std::string_view value, char separator);

private:
    // Shares the map of a value inside `owner`.
    JSONObject(const JSONObject& owner, const Json& part) : mData(owner.mData, &part) {}

    std::shared_ptr<const Json> mData;
};
