/*
 * Fills a table row's id and texts from JSON. It reads every language at once, so a change of
 * language needs no reload: name and descript pick the current language's text at each call.
 */
#include "foundation/tables/BVEntity.h"

#include "engine/base/Format.h"
#include "foundation/JSONObject.h"
#include "foundation/PrefsManager.h"

namespace {

// Korean uses the bare column, such as "Name"; another language is added after an underscore.
std::string ColumnOf(std::string_view text, LangType language) {
    return Format(language == LangType::KOR ? "{0}" : "{0}_{1}", text, language);
}

std::string ReadText(const JSONObject& data, std::string_view column, LangType language) {
    // The data spells a line break as a backslash and an n.
    return Replace(data.GetString(ColumnOf(column, language)), "\\n", "\n");
}

}  // namespace

bool BVEntity::IsLanguageColumn(std::string_view column) {
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto language = static_cast<LangType>(i);
        if (column == ColumnOf("Name", language) || column == ColumnOf("Desc", language)) return true;
    }
    return false;
}

const std::string& BVEntity::name() const {
    return mNames[static_cast<size_t>(PrefsManager::GetLang())];
}

const std::string& BVEntity::descript() const {
    return mDescriptions[static_cast<size_t>(PrefsManager::GetLang())];
}

void BVEntity::setDatas(const JSONObject& data) {
    id = data.GetInt("ID", kMissingId);
    for (size_t i = 0; i < kLanguageCount; ++i) {
        mNames[i] = ReadText(data, "Name", static_cast<LangType>(i));
        mDescriptions[i] = ReadText(data, "Desc", static_cast<LangType>(i));
    }
}
