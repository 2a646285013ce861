/*
 * Keeps one number per record type and saves after each change. Add accumulates totals, while Set
 * keeps the best value. Records are stored under their enum names, so renaming one in ENUM_NAMES
 * makes its saved value unreadable.
 */
#include "player/RecordManager.h"

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/base/Prefs.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"

void RecordManager::Add(RecordType type, int64_t v) {
    // A total stops at the limit of int64_t instead of wrapping round.
    m_dict.Set(type, SaturatingAdd(Get(type), v));
    SaveRecordDatas();
}

void RecordManager::Set(RecordType type, int64_t v) {
    // Merely asking for the street's income reports it here, which must not write over a restored save.
    if (const auto best = m_dict.TryGetValue(type); best && *best >= v) return;
    m_dict.Set(type, v);
    SaveRecordDatas();
}

std::optional<std::pair<RecordType, int64_t>> RecordManager::ReadRecord(std::string_view name, const Json& value) {
    const auto type = EnumFromName<RecordType>(name);
    if (!type || !value.IsInteger()) return std::nullopt;
    return std::pair(*type, value.AsInt64());
}

void RecordManager::LoadRecordDatas() {
    // Filled apart and moved in at the end, so records missing from the save do not keep their
    // values from before the load.
    decltype(m_dict) records;
    bool allRead = true;
    const bool isMap = Stored::ReadJson(Config::SAVE_RECORD_KEY, [&](const Json& stored) {
        for (const auto& [name, value] : stored.AsMap()) {
            if (const auto record = ReadRecord(name, value)) {
                records.Set(record->first, record->second);
            } else {
                Stored::ReportDamage(Config::SAVE_RECORD_KEY, "Unusable record " + name);
                allRead = false;
            }
        }
    });
    m_dict = std::move(records);
    // Rewrites the save when an entry was dropped or when text was there but was no map. An absent
    // or empty one is left alone.
    if (!allRead || (!isMap && !Prefs::GetString(Config::SAVE_RECORD_KEY).empty())) SaveRecordDatas();
}

void RecordManager::SaveRecordDatas() {
    // The text is built from m_dict when the callback runs, not when the save is requested, so it
    // holds the values of that moment.
    Prefs::SetStringLater(Config::SAVE_RECORD_KEY, [this] {
        Json::Map stored;
        for (const auto& [type, value] : m_dict) stored.push_back({std::string(NameOf(type)), value});
        return Json(std::move(stored)).Dump();
    });
}
