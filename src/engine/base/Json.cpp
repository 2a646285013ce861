/*
 * Converts between `Json` values and text, with nlohmann's ordered document as the step between.
 * Parsing first rewrites the lenient text into strict JSON, lets the library read it without
 * exceptions and copies the result into `Json`; dumping goes the other way. Malformed text
 * therefore ends as null, whereas reading a value as the wrong kind throws `JsonError`.
 */
#include "engine/base/Json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Text.h"

namespace {

using Document = nlohmann::ordered_json;

constexpr std::string_view kPunctuation = "{}[],: \t\r\n";
// Bounds the recursion over a hostile text.
constexpr int kDeepestNesting = 100;

// Takes the string that `text` starts with. Raw control characters are escaped, and an unknown escape is dropped.
std::string TakeString(std::string_view& text) {
    std::string strict = "\"";
    size_t at = 1;
    for (; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\' && at + 1 < text.size()) {
            if (std::string_view("\"\\/bfnrtu").find(text[++at]) != text.npos) strict += text.substr(at - 1, 2);
        } else if (static_cast<unsigned char>(text[at]) < ' ') {
            strict += fmt::format("\\u{:04x}", static_cast<int>(text[at]));
        } else {
            strict += text[at];
        }
    }
    // The closing quote is copied if there is one. An unterminated string stays open, and the
    // library then refuses the whole text.
    if (at < text.size()) strict += text[at++];
    text.remove_prefix(at);
    return strict;
}

std::string TakeWord(std::string_view& text) {
    // The caller has seen a first character that is not punctuation, so the word is not empty and
    // the loop in `ToStrict` moves on.
    const std::string_view word = text.substr(0, text.find_first_of(kPunctuation));
    text.remove_prefix(word.size());
    if (word == "true" || word == "false") return std::string(word);
    // Integers are tried first to keep all 64 bits and their kind. Printing the parsed value anew
    // gives the library a strict spelling, and a whole real such as 2.0 keeps its ".0" and stays a
    // real.
    if (const auto integer = ParseInt64(word)) return std::to_string(*integer);
    if (const auto real = ParseDouble(word)) return Document(*real).dump();
    return "null";
}

// Rewrites what the game's texts allow into the strict JSON that the library reads.
std::string ToStrict(std::string_view text) {
    std::string strict;
    for (int depth = 0; !text.empty();) {
        const char next = text.front();
        if (next == '"') {
            strict += TakeString(text);
        } else if (kPunctuation.find(next) == text.npos) {
            strict += TakeWord(text);
        } else {
            depth += (next == '[' || next == '{') - (next == ']' || next == '}');
            // An empty text fails to parse, so nesting that is too deep gives null. The limit also
            // bounds the recursion of `FromDocument`.
            if (depth > kDeepestNesting) return {};
            strict += next;
            text.remove_prefix(1);
        }
    }
    return strict;
}

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    // Must come before the general number test, which is true for integers as well.
    if (document.is_number_integer()) return document.get<int64_t>();
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json::List list;
        for (const Document& element : document) list.push_back(FromDocument(element));
        return list;
    }
    // Takes in both a JSON null and the discarded document that a failed parse returns.
    if (!document.is_object()) return {};
    Json::Map map;
    for (const auto& member : document.items()) map.push_back({member.key(), FromDocument(member.value())});
    return map;
}

Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // `IsNumber` also holds for integers; testing it first would write 7 as 7.0.
    if (json.IsInteger()) return json.AsInt64();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();
    if (json.IsList()) {
        Document list = Document::array();
        for (const Json& element : json.AsList()) list.push_back(ToDocument(element));
        return list;
    }
    if (!json.IsMap()) return nullptr;
    Document map = Document::object();
    // Assignment by name merges duplicates: the last value wins, in the place of the first.
    for (const auto& [name, value] : json.AsMap()) map[name] = ToDocument(value);
    return map;
}

}  // namespace

Json::Json() = default;
Json::Json(int number) : mValue(int64_t{number}) {}
Json::Json(int64_t number) : mValue(number) {}
// Going through the shortest text stores 0.1f as the double 0.1 and not as 0.10000000149. The
// plain conversion remains for what does not parse.
Json::Json(float number) : mValue(ParseDouble(fmt::format("{}", number)).value_or(number)) {}
Json::Json(double number) : mValue(number) {}
Json::Json(const char* text) : mValue(std::string(text)) {}
Json::Json(std::string_view text) : mValue(std::string(text)) {}
Json::Json(std::string text) : mValue(std::move(text)) {}
Json::Json(List list) : mValue(std::move(list)) {}
Json::Json(Map map) : mValue(std::move(map)) {}

Json Json::Parse(std::string_view text) {
    return FromDocument(Document::parse(ToStrict(text), nullptr, /*allow_exceptions=*/false));
}

std::string Json::Dump() const {
    // Invalid UTF-8 is written as the replacement character; by default the library would throw.
    return ToDocument(*this).dump(-1, ' ', /*ensure_ascii=*/true, Document::error_handler_t::replace);
}

template <class T>
const T& Json::As(std::string_view kind) const {
    if (const T* value = std::get_if<T>(&mValue)) return *value;
    // `kind` completes the sentence, as in "A JSON value is not an integer".
    throw JsonError(fmt::format("A JSON value is not {}", kind));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

int64_t Json::AsInt64() const {
    return As<int64_t>("an integer");
}

double Json::AsDouble() const {
    // Integers beyond 2^53 may lose their last digits here.
    return IsInteger() ? static_cast<double>(AsInt64()) : As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::List& Json::AsList() const {
    return As<List>("a list");
}

const Json::Map& Json::AsMap() const {
    return As<Map>("an object");
}

std::string Json::ToText() const {
    if (IsString()) return AsString();
    if (IsInteger()) return std::to_string(AsInt64());
    if (IsNumber()) return Format("{0}", AsDouble());
    return IsBool() ? Format("{0}", AsBool()) : "";
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null outlives the call, so the reference stays valid and a chain such as
    // json["a"]["b"] yields null when "a" is missing.
    static const Json null;
    if (!IsMap()) return null;
    // A linear search, as members are kept in a vector in their own order.
    const auto member = std::ranges::find(AsMap(), name, &Member::name);
    return member == AsMap().end() ? null : member->value;
}

bool Json::operator==(const Json& other) const {
    // The kinds must match too, so the integer 1 differs from the real 1.0, and maps with the same
    // members in another order are unequal.
    return mValue == other.mValue;
}
