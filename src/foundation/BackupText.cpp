#include "foundation/BackupText.h"

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "foundation/Config.h"
#include "player/VLUser.h"
#include "player/Wealth.h"

namespace {

// More than any street has. A slot that does not exist has stored nothing, so it adds nothing to the text.
constexpr int kMostLandscapeSlots = 64;

struct Item {
    std::string member;
    std::string key;
    // What the key's reader uses when it is absent, so that a restore means the same. It also fixes the type.
    PrefValue fallback;
    bool optional = false;
};

// In the order of the text.
std::vector<Item> Items() {
    std::vector<Item> items;
#define ITEM(Name, fallback) items.push_back({#Name, std::string(Config::Name), fallback})
    ITEM(SAVE_UNIQUE_KEY, 0);
    ITEM(SAVE_AWARD_KEY, "");
    ITEM(SAVE_MYOFFICE_BOX_COUNT_KEY, 0);
    ITEM(SAVE_BUILDING_CHECK_KEY, "");
    ITEM(SAVE_GOLD_KEY, std::to_string(Wealth::kStartingGold));
    ITEM(SAVE_CASH_KEY, "0");
    ITEM(SAVE_HEART_KEY, "0");
    ITEM(PURCASE_ITEM_NAME, "");
    ITEM(SAVE_BUILDING_DIASLOT_KEY, "");
    ITEM(SAVE_BUILDING_SLOT_KEY, "");
    ITEM(SAVE_STREET_BUILDING_KEY, "");
    ITEM(SAVE_LANDSCAPE_KEY, "");
    ITEM(SAVE_BASIC_GACHA_COUNT, 0);
    ITEM(SAVE_STREET_KEY, "");
    ITEM(SAVE_SELECT_STREET_KEY, 1);
    ITEM(SAVE_EVENT_GACHA_KEY, "");
    ITEM(SAVE_EVENT_GACHA_COUNT_KEY, 0);
    ITEM(SAVE_DOUBLE_GOLD_BUFF_KEY, "");
    ITEM(SAVE_AUTO_TOUCH_INFINITY_KEY, -1);
    ITEM(SAVE_AUTO_TOUCH_BUFF_KEY, "");
    ITEM(SAVE_BUS_BUFF_TIME_KEY, "");
    ITEM(SAVE_MARKETING_BUFF_TIME_KEY, "");
    ITEM(SAVE_TIMEMISSION_KEY, "");
    ITEM(SAVE_SELECT_TIMEMISSION_ID, 0);
    ITEM(TIMEMISSION_FIRST_ID, 1);
    for (int slot = 0; slot < kMostLandscapeSlots; ++slot) {
        const std::string key = Format(Config::SAVE_LANDSCAPE_GOLDDIAPOP_FORMAT, slot);
        items.push_back({key, key, "", /*optional=*/true});
    }
    ITEM(SAVE_DAY_MISSION_KEY, "");
    ITEM(SAVE_WEEK_MISSION_KEY, "");
    ITEM(SAVE_DAYMISSION_INDEX, "");
    ITEM(SAVE_DAYMISSION_DATE, "");
    ITEM(SAVE_WEEKMISSION_DATE, "");
    ITEM(SAVE_GUEST_SATISFACTION_KEY, "");
    ITEM(SAVE_ATTENDANCE_KEY, "");
    ITEM(SAVE_ATTENDANCE_INDEX_KEY, 0);
    ITEM(SAVE_REVIEW_POP_VIEW, 0);
    ITEM(SAVE_REVIEW_WEB_VIEW, 0);
    ITEM(SAVE_EFFECT_ENABLED_KEY, 1);
    ITEM(SAVE_SLEEP_MODE_KEY, 1);
    ITEM(SAVE_TUTORIAL_INDEX, -1);
    ITEM(SAVE_TUTORIAL_FIRST, 1);
    ITEM(SAVE_TUTORIAL_KEY, "");
    ITEM(SAVE_FIRST_ENTER_GAME_KEY, 0);
    ITEM(SAVE_RECORD_KEY, "");
    ITEM(SAVE_TOTALTIME_KEY, "");
    ITEM(SAVE_QUIT_TIME_KEY, WallClock::Now().ToString());
    ITEM(SAVE_SHOP_STORAGE_KEY, "");
    ITEM(SAVE_REBIRTH_COUNT, 0);
    ITEM(SAVE_REBIRTH_BUFF_VALUE, 0.0f);
    ITEM(SAVE_MYPROPERTY_POINTS, "");
    ITEM(SAVE_MYPROPERTY_RANK, VLUser::BaseDavidRank);
    ITEM(SAVE_STREET_7th_REWARD, 0);
#undef ITEM
    return items;
}

Json StoredValue(const Item& item) {
    if (const int* fallback = std::get_if<int>(&item.fallback)) return Prefs::GetInt(item.key, *fallback);
    if (const float* fallback = std::get_if<float>(&item.fallback)) return Prefs::GetFloat(item.key, *fallback);
    return Prefs::GetString(item.key, std::get<std::string>(item.fallback));
}

// Throws for a value of another type.
PrefValue RestoredValue(const Item& item, const Json& value) {
    if (std::holds_alternative<int>(item.fallback)) return value.AsInt();
    if (std::holds_alternative<float>(item.fallback)) return static_cast<float>(value.AsDouble());
    return value.AsString();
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
    const Json backup = Json::Parse(text);
    PrefMap values;
    try {
        for (const Item& item : Items()) {
            if (!item.optional || backup.Has(item.member)) values[item.key] = RestoredValue(item, backup[item.member]);
        }
    } catch (const JsonError&) {
        return std::nullopt;
    }
    return values;
}
