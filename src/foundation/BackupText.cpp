#include "foundation/BackupText.h"

#include <functional>
#include <limits>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Logging.h"
#include "engine/base/Text.h"
#include "foundation/Config.h"
#include "foundation/VLUtil.h"
#include "player/Award.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/missions/Mission.h"
#include "player/missions/TimeMission.h"
#include "player/shop/ShopStorageManager.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/guests/GuestSatisfaction.h"
#include "world/buildings/Building.h"
#include "world/landscapes/LandScape.h"
#include "world/streets/Street.h"
#include "world/streets/StreetTable.h"

namespace {

// More than any street has. A slot that does not exist has stored nothing, so it adds nothing to the text.
constexpr int kMostLandscapeSlots = 64;
// A played-out game writes a few kilobytes; anything near this is no save of ours, and would only stall the next start.
constexpr size_t kMostBackupBytes = 1 << 20;
constexpr int kMostInt = std::numeric_limits<int>::max();
// For texts that the game itself only ever leaves empty.
constexpr size_t kMostNameBytes = 256;

// Why the key's owner would not read the value as it stands; none when it would.
using Refusal = std::optional<std::string>;
using Check = std::function<Refusal(const Json&)>;
using TextCheck = std::function<Refusal(std::string_view)>;

struct Item {
    std::string member;
    std::string key;
    // What the key's reader uses when it is absent, so that a restore means the same. It also fixes the type.
    PrefValue fallback;
    Check check;
    bool optional = false;
};

// Ranges are checked on the JSON integer itself, as the store keeps only its low 32 bits.
Check Whole(int least, int most) {
    return [=](const Json& value) -> Refusal {
        if (value.IsInteger() && value.AsInt64() >= least && value.AsInt64() <= most) return std::nullopt;
        return Format("It is not a whole number from {0} to {1}", least, most);
    };
}

// The range that the key's reader takes.
Check InRange(const Stored::IntRange& range) {
    return Whole(range.least, range.most);
}

Check Count() {
    return Whole(0, kMostInt);
}

Check Flag() {
    return Whole(0, 1);
}

// A row of the table, or 0 for none when `orNone`.
template <class Table>
Check RowId(bool orNone) {
    return [=](const Json& value) -> Refusal {
        const bool isId = value.IsInteger() && value.AsInt64() >= 0 && value.AsInt64() <= kMostInt;
        if (isId && ((orNone && value.AsInt() == 0) || Table::GetData(value.AsInt()))) return std::nullopt;
        return "It names no row of " + std::string(Table::tableName);
    };
}

Check Bonus() {
    return [](const Json& value) -> Refusal {
        if (value.IsNumber() && StreetProgress::IsReachableSellBuff(static_cast<float>(value.AsDouble())))
            return std::nullopt;
        return "It is not a bonus of 0 or more";
    };
}

Check Text(TextCheck read = nullptr) {
    return [read](const Json& value) -> Refusal {
        if (!value.IsString()) return "It is not a text";
        return read ? read(value.AsString()) : std::nullopt;
    };
}

Refusal Name(std::string_view text) {
    if (text.size() <= kMostNameBytes) return std::nullopt;
    return Format("Its {0} bytes are more than a name can hold", text.size());
}

Refusal Balance(std::string_view text) {
    if (Wealth::ReadBalance(text)) return std::nullopt;
    return "It is not an amount of 0 or more";
}

template <class Time>
Refusal TimeText(std::string_view text) {
    if (text.size() <= 1 || Time::Parse(text)) return std::nullopt;
    return "It is not a time";
}

Refusal Numbers(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (const std::string_view part : Split(text, '/')) {
        if (!ParseInt(part)) return "A part is not a whole number";
    }
    return std::nullopt;
}

// The JSON text of a list or a map, handed to the owner's reader, which throws at what it cannot use.
TextCheck ReadByOwner(std::function<void(const Json&)> read) {
    return [read](std::string_view text) -> Refusal {
        if (text.empty()) return std::nullopt;
        try {
            read(Json::Parse(text));
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::nullopt;
    };
}

// A list whose every record the owner's reader takes.
template <class Read>
Check Records(Read read) {
    return Text(ReadByOwner([read](const Json& list) {
        for (const Json& record : list.AsList()) read(record);
    }));
}

template <class Record>
Check RecordsOf() {
    return Records([](const Json& record) { Record{record}; });
}

// Records that the owner takes as they stand: written back, they hold the same numbers. An owner that brings a level or
// a count back within what play reaches would otherwise restore something other than the backup.
template <class Record>
Check RecordsKeptAsStored(std::span<const std::string_view> numbers) {
    return Records([numbers](const Json& record) {
        if (const auto name = Stored::TakenBack(record, Record{record}.getSaveData(), numbers)) {
            throw JsonError(Format("{0} {1} lies beyond what play reaches", *name, record[*name].ToText()));
        }
    });
}

Check LifetimeRecords() {
    return Text(ReadByOwner([](const Json& records) {
        for (const auto& [name, value] : records.AsMap()) {
            if (!RecordManager::ReadRecord(name, value)) throw JsonError("Unusable record " + name);
        }
    }));
}

// In the order of the text.
std::vector<Item> Items() {
    std::vector<Item> items;
#define ITEM(Name, fallback, check) items.push_back({#Name, std::string(Config::Name), fallback, check})
#define RANGED(Name, range) ITEM(Name, (range).fallback, InRange(range))
    ITEM(SAVE_UNIQUE_KEY, 0, Count());
    ITEM(SAVE_AWARD_KEY, "", RecordsOf<Award>());
    ITEM(SAVE_MYOFFICE_BOX_COUNT_KEY, 0, Count());
    ITEM(SAVE_BUILDING_CHECK_KEY, "", Text(Numbers));
    ITEM(SAVE_GOLD_KEY, std::to_string(Wealth::kStartingGold), Text(Balance));
    ITEM(SAVE_CASH_KEY, "0", Text(Balance));
    ITEM(SAVE_HEART_KEY, "0", Text(Balance));
    ITEM(PURCASE_ITEM_NAME, "", Text(Name));
    ITEM(SAVE_BUILDING_DIASLOT_KEY, "", Text(Name));
    ITEM(SAVE_BUILDING_SLOT_KEY, "", Text(Numbers));
    ITEM(SAVE_STREET_BUILDING_KEY, "", RecordsKeptAsStored<Building>(Building::kStoredLevels));
    ITEM(SAVE_LANDSCAPE_KEY, "", RecordsKeptAsStored<LandScape>(LandScape::kStoredCounts));
    ITEM(SAVE_BASIC_GACHA_COUNT, 0, Count());
    ITEM(SAVE_STREET_KEY, "", RecordsOf<Street>());
    ITEM(SAVE_SELECT_STREET_KEY, 1, RowId<StreetTable>(false));
    ITEM(SAVE_EVENT_GACHA_KEY, "", Text(TimeText<DateTime>));
    ITEM(SAVE_EVENT_GACHA_COUNT_KEY, 0, Count());
    ITEM(SAVE_DOUBLE_GOLD_BUFF_KEY, "", Text(TimeText<DateTime>));
    RANGED(SAVE_AUTO_TOUCH_INFINITY_KEY, BuffTimers::AutoTouchLevelRange());
    ITEM(SAVE_AUTO_TOUCH_BUFF_KEY, "", Text(TimeText<TimeSpan>));
    ITEM(SAVE_BUS_BUFF_TIME_KEY, "", Text(TimeText<TimeSpan>));
    ITEM(SAVE_MARKETING_BUFF_TIME_KEY, "", Text(TimeText<DateTime>));
    ITEM(SAVE_TIMEMISSION_KEY, "", RecordsOf<TimeMission>());
    ITEM(SAVE_SELECT_TIMEMISSION_ID, 0, RowId<TimeMissionTable>(true));
    RANGED(TIMEMISSION_FIRST_ID, TimeMissionRunner::FirstTimemissionRange());
    for (int slot = 0; slot < kMostLandscapeSlots; ++slot) {
        const std::string key = Format(Config::SAVE_LANDSCAPE_GOLDDIAPOP_FORMAT, slot);
        items.push_back({key, key, "", Text(TimeText<DateTime>), /*optional=*/true});
    }
    ITEM(SAVE_DAY_MISSION_KEY, "", RecordsOf<Mission>());
    ITEM(SAVE_WEEK_MISSION_KEY, "", RecordsOf<Mission>());
    ITEM(SAVE_DAYMISSION_INDEX, "", Text(Numbers));
    ITEM(SAVE_DAYMISSION_DATE, "", Text(TimeText<DateTime>));
    ITEM(SAVE_WEEKMISSION_DATE, "", Text(TimeText<DateTime>));
    ITEM(SAVE_GUEST_SATISFACTION_KEY, "", RecordsOf<GuestSatisfaction>());
    ITEM(SAVE_ATTENDANCE_KEY, "", Text(TimeText<DateTime>));
    ITEM(SAVE_ATTENDANCE_INDEX_KEY, 0, Count());
    ITEM(SAVE_REVIEW_POP_VIEW, 0, Flag());
    ITEM(SAVE_REVIEW_WEB_VIEW, 0, Flag());
    ITEM(SAVE_EFFECT_ENABLED_KEY, 1, Flag());
    ITEM(SAVE_SLEEP_MODE_KEY, 1, Flag());
    RANGED(SAVE_TUTORIAL_INDEX, TutorialManager::StepIndexRange());
    ITEM(SAVE_TUTORIAL_FIRST, 1, Flag());
    ITEM(SAVE_TUTORIAL_KEY, "", Records(TutorialManager::ReadStep));
    ITEM(SAVE_FIRST_ENTER_GAME_KEY, 0, Flag());
    ITEM(SAVE_RECORD_KEY, "", LifetimeRecords());
    ITEM(SAVE_TOTALTIME_KEY, "", Text(TimeText<TimeSpan>));
    ITEM(SAVE_QUIT_TIME_KEY, WallClock::Now().ToString(), Text(TimeText<DateTime>));
    ITEM(SAVE_SHOP_STORAGE_KEY, "", Records(ShopStorageData::FromRecord));
    ITEM(SAVE_REBIRTH_COUNT, 0, Count());
    ITEM(SAVE_REBIRTH_BUFF_VALUE, 0.0f, Bonus());
    ITEM(SAVE_MYPROPERTY_POINTS, "", Text(Numbers));
    RANGED(SAVE_MYPROPERTY_RANK, PropertyStanding::RankingRange());
    ITEM(SAVE_STREET_7th_REWARD, 0, Flag());
#undef RANGED
#undef ITEM
    return items;
}

Json StoredValue(const Item& item) {
    if (const int* fallback = std::get_if<int>(&item.fallback)) return Prefs::GetInt(item.key, *fallback);
    if (const float* fallback = std::get_if<float>(&item.fallback)) return Prefs::GetFloat(item.key, *fallback);
    return Prefs::GetString(item.key, std::get<std::string>(item.fallback));
}

// What the preference getters give for a key that was never set: 0, the empty text or 0.0. A writer of the format that
// reads each key with them writes it for such a key.
bool IsGettersDefault(const Item& item, const Json& value) {
    if (std::holds_alternative<int>(item.fallback)) return value.IsInteger() && value.AsInt64() == 0;
    if (std::holds_alternative<float>(item.fallback)) return value.IsNumber() && value.AsDouble() == 0;
    return value.IsString() && value.AsString().empty();
}

PrefValue RestoredValue(const Item& item, const Json& value) {
    if (std::holds_alternative<int>(item.fallback)) return value.AsInt();
    if (std::holds_alternative<float>(item.fallback)) return static_cast<float>(value.AsDouble());
    return value.AsString();
}

void Refuse(std::string_view reason) {
    LogError("The backup is refused, and nothing is restored. " + std::string(reason));
}

}  // namespace

std::string BackupText::Write() {
    Json::Map backup;
    for (const Item& item : Items()) {
        Json value = StoredValue(item);
        if (!item.optional || !value.AsString().empty()) backup.push_back({item.member, std::move(value)});
    }
    return Json(std::move(backup)).Dump();
}

std::optional<PrefMap> BackupText::Read(std::string_view text) {
    if (text.size() > kMostBackupBytes) {
        Refuse(Format("Its text of {0} bytes is larger than a save can be", text.size()));
        return std::nullopt;
    }
    const Json backup = Json::Parse(text);
    if (!backup.IsMap()) {
        Refuse("It is not a JSON object");
        return std::nullopt;
    }
    // Stored records name rows of the tables.
    VLUser::LoadTables();
    PrefMap values;
    for (const Item& item : Items()) {
        const Json& value = backup[item.member];
        if (item.optional && value.IsNull()) continue;
        if (const Refusal refusal = value.IsNull() ? "It is missing" : item.check(value)) {
            // Unless the owner takes it, it stands for a key that was never set, which the owner reads as on a
            // fresh game.
            if (IsGettersDefault(item, value)) continue;
            Refuse(Format("{0}: {1}.", item.member, *refusal));
            return std::nullopt;
        }
        values[item.key] = RestoredValue(item, value);
    }
    return values;
}
