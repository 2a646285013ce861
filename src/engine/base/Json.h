#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A JSON value was not of the kind that its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One JSON value. Maps keep their members in order:
//     Json record = Json::Map{{"ID", 7}, {"Name", name}};
//     int id = Json::Parse(record.Dump())["ID"].AsInt();
class Json {
public:
    struct Member;
    using List = std::vector<Json>;
    using Map = std::vector<Member>;

    Json();
    Json(std::same_as<bool> auto flag) : mValue(flag) {}
    Json(int number);
    Json(int64_t number);
    // Written as the shortest text that reads back as the same float.
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(List list);
    Json(Map map);

    // Null for an empty or malformed text. A bare word other than true, false and null reads as null.
    static Json Parse(std::string_view text);
    // Without blanks, and in plain ASCII.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(mValue); }
    bool IsBool() const { return std::holds_alternative<bool>(mValue); }
    // A number written without a decimal point.
    bool IsInteger() const { return std::holds_alternative<int64_t>(mValue); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(mValue); }
    bool IsString() const { return std::holds_alternative<std::string>(mValue); }
    bool IsList() const { return std::holds_alternative<List>(mValue); }
    bool IsMap() const { return std::holds_alternative<Map>(mValue); }

    // Each throws `JsonError` for a value of another kind. `AsInt` keeps the low 32 bits; `AsDouble` takes any number.
    bool AsBool() const;
    int AsInt() const { return static_cast<int>(AsInt64()); }
    int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const List& AsList() const;
    const Map& AsMap() const;
    // For an optional member: null gives the fallback.
    int AsInt(int fallback) const { return IsNull() ? fallback : AsInt(); }
    // A text as it is, a number's digits, "True" or "False"; empty for anything else.
    std::string ToText() const;

    // Null when this is no map or has no such member.
    const Json& operator[](std::string_view name) const;
    bool Has(std::string_view name) const { return !(*this)[name].IsNull(); }

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& As(std::string_view kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> mValue;
};

struct Json::Member {
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};
