/*
 * Keeps one dictionary of texts for the current language and looks keys up in it. Each load reads
 * a tab-separated table, picks the column named after the stored language, replaces the whole
 * dictionary and sets the label font's language. The first lookup loads the table if nothing has
 * done so. A language change stores the choice, reloads, and only then tells the components.
 */
#include "ui/localisation/LangPack.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/widgets/Label.h"
#include "foundation/PrefsManager.h"
#include "foundation/resources/ResourcesManager.h"
#include "foundation/tables/DataTable.h"
#include "foundation/util/Encoding.h"

namespace {

// All languages share one font; these tags pick the fallback that draws their own forms of the characters it lacks.
constexpr std::string_view kFontLanguages[kLanguageCount] = {"ko", "en", "zh-CN", "zh-TW", "ja", "es", "fr", "de"};
constexpr std::string_view kTextAtlases[] = {"Lobby_Text_{0}", "Ingame_Text_{0}"};
constexpr std::string_view kChangeHandler = "OnChangeLang";

// An empty dictionary can still be a loaded one: after a failed read the flag is set too, so
// lookups do not read the file again each time.
struct Store {
    LangPack::Dictionary texts;
    bool loaded = false;
};

Store& TheStore() {
    return Immortal<Store>();
}

// The header's length when it has no such cell.
size_t ColumnOf(const std::vector<std::string_view>& header, std::string_view name) {
    const auto isNamed = [name](std::string_view cell) { return EqualsIgnoreCase(Trim(cell), name); };
    return static_cast<size_t>(std::ranges::find_if(header, isNamed) - header.begin());
}

LangPack::Dictionary ParseTable(std::string_view table, LangType language) {
    const std::string text = Util::GetUTF8Encoding(Replace(table, "\r\n", "\n"));
    const auto lines = Split(text, '\n');
    const auto header = Split(lines.front(), '\t');
    const size_t keyColumn = ColumnOf(header, "Key");
    const size_t textColumn = ColumnOf(header, NameOf(language));

    LangPack::Dictionary texts;
    for (std::string_view line : std::span(lines).subspan(1)) {
        const auto cells = Split(line, '\t');
        // Skips rows with an empty first cell and rows shorter than the header. The length test
        // also keeps cells[column] below in range.
        if (cells.front().empty() || cells.size() < header.size()) continue;
        const auto cell = [&](size_t column) { return column < header.size() ? cells[column] : ""; };
        // A row cannot hold a real line break, so the table spells it as a backslash and an n. Of
        // duplicate keys, the first row wins. A language without a column gets an empty text for
        // each key.
        texts.emplace(cell(keyColumn), Replace(cell(textColumn), "\\n", "\n"));
    }
    return texts;
}

void Load(const std::optional<std::string>& table) {
    if (!table) LogError("File not found or not readable");
    const LangType language = LangPack::langType();
    LangPack::SetDictionary(ParseTable(table.value_or(""), language));
    Label::SetLanguage(kFontLanguages[static_cast<int>(language)]);
}

}  // namespace

namespace LangPack {

std::string Get(std::string_view key) {
    const Dictionary& texts = dictionary();
    if (const auto entry = texts.find(key); entry != texts.end()) return entry->second;
    if (!key.empty()) ReportProblem(Format("Missing text key {0}", key));
    return std::string(key);
}

bool ContainsKey(std::string_view key) {
    return TheStore().texts.contains(key);
}

LangType langType() {
    return PrefsManager::GetLang();
}

LangCode langCode() {
    return static_cast<LangCode>(langType());
}

void ChangeLangType(LangType language) {
    // Must come before the load, which reads the language back from the preferences to choose its
    // column.
    PrefsManager::SetLangType(language);
    LoadLocalTable();
    Node::Root().Broadcast(kChangeHandler);
}

void ChangeLangType() {
    LoadTable();
    Node::Root().Broadcast(kChangeHandler);
    // Runs after the broadcast, when components have had their chance to switch to the current
    // language's pictures. That language's own atlases are kept.
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto language = static_cast<LangType>(i);
        if (language == langType()) continue;
        for (std::string_view atlas : kTextAtlases) ResourcesManager::UnloadAtlasTexture(Format(atlas, language));
    }
}

void LoadLocalTable(std::string_view fileName) {
    Load(DataTable::ReadResource(fileName));
}

void LoadTable(std::string_view fileName) {
    const auto downloaded = DataTable::ReadDownloaded(fileName);
    // The two tables are not merged: the built-in one is read only if there is no readable
    // download.
    Load(downloaded ? downloaded : DataTable::ReadResource(fileName));
}

void Unload() {
    TheStore() = {};
}

const Dictionary& dictionary() {
    // The returned reference stays bound to the same map, but a reload or Unload destroys its
    // entries. Get returns copies, which outlive both.
    if (!TheStore().loaded) LoadTable();
    return TheStore().texts;
}

void SetDictionary(Dictionary texts) {
    TheStore().texts = std::move(texts);
    TheStore().loaded = true;
}

}  // namespace LangPack
