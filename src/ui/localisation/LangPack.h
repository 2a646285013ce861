#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Format.h"
#include "foundation/LangType.h"

// Every word of the interface, by key, in the player's language.
namespace LangPack {

using LangType = ::LangType;
enum class LangCode { ko, en, ch_s, ch_t, jp, sp, re, ge, OutOfIndex };
using Dictionary = std::map<std::string, std::string, std::less<>>;

inline constexpr std::string_view kTableName = "Langs";

// Loads the table if need be. A key that it lacks gives the key itself.
std::string Get(std::string_view key);
// The key's text with its placeholders filled.
template <class... Args>
std::string Get(std::string_view key, const Args&... arguments) {
    return Format(Get(key), arguments...);
}
// Loads nothing.
bool ContainsKey(std::string_view key);

LangType langType();
LangCode langCode();
// Stores the language, reloads the table and calls the handler "OnChangeLang" of every component that has one.
void ChangeLangType(LangType language);
// The same for the stored language, and with a downloaded table if there is one.
void ChangeLangType();

void LoadLocalTable(std::string_view fileName = kTableName);
// Prefers a downloaded copy to the built-in table.
void LoadTable(std::string_view fileName = kTableName);
// Drops the table, which the next text loads again.
void Unload();

const Dictionary& dictionary();
void SetDictionary(Dictionary texts);

}  // namespace LangPack
