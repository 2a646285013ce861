#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/EnumNames.h"
#include "foundation/EnumDictionary.h"
#include "foundation/ZK_Singleton.h"

class Json;

enum class RecordType {
    Revenue,
    GuestCount,
    GoldPerSec,
    PropertyPoint,
    BuildngCount,
    GachaCount,
    BoxOpen,
    ADView,
    None
};
ENUM_NAMES(RecordType, "Revenue", "GuestCount", "GoldPerSec", "PropertyPoint", "BuildngCount", "GachaCount", "BoxOpen",
           "ADView", "None");

// The lifetime totals and bests behind the statistics and the leaderboards.
class RecordManager : public ZK_Singleton<RecordManager> {
public:
    int64_t Get(RecordType type) const { return m_dict.TryGetValue(type).value_or(0); }
    void Add(RecordType type, int64_t v);
    // Never lowers a record.
    void Set(RecordType type, int64_t v);

    // A stored record by its name, or none when the name is no record or the value no whole number.
    static std::optional<std::pair<RecordType, int64_t>> ReadRecord(std::string_view name, const Json& value);

    void LoadDatas() { LoadRecordDatas(); }
    void LoadRecordDatas();
    void SaveRecordDatas();

private:
    Morvex::EnumDictionary<RecordType, int64_t> m_dict;
};
