/*
 * Gathers the compile-time constants that the rest of the program shares: build settings,
 * preference keys and tuning numbers. Everything is constexpr except the analytics flag, which is
 * atomic and can change while the game runs. Each preference key has two identities: the store
 * uses its text, while BackupText uses the constant's name as the JSON member, so renaming a
 * constant that is listed there changes the backup format even if its text stays the same.
 */
#pragma once

#include <atomic>
#include <string_view>

// The values that are fixed in the program.
namespace Config {

enum class Store { google, oneStore, App, None };

inline constexpr Store store = Store::google;
inline constexpr std::string_view CURRENT_BUILD_ID = "build_id";
inline constexpr std::string_view CURRENT_GAME_VERSION = "1.0.0";
inline constexpr bool DEVELOPMENT = false;
inline constexpr bool USE_WWW = true;
inline constexpr std::string_view GAME_NAME = "velloran";
// A path alone, without a host.
inline constexpr std::string_view URL_VERSION = "/user/version";

inline constexpr std::string_view LEADERBOARD_GOLDPERSEC_ID = "gold_per_second";
inline constexpr std::string_view LEADERBOARD_GUESTENTRACECOUNT_ID = "guests";
inline constexpr std::string_view LEADERBOARD_PROPERTYPOINT_ID = "property";

// Written by the analytics check, which may end on another thread.
inline std::atomic<bool> IsAnalyticsEnabled = false;

// Preference keys. Saves hold the texts and backups hold the names, so neither may ever change.
inline constexpr std::string_view SAVE_UNIQUE_KEY = "SAVE_UNIQUE_KEY";
inline constexpr std::string_view SAVE_AWARD_KEY = "SAVE_AWARD_KEY";
// The text differs from the name here, as it does for several keys below. The store knows the text
// and the backup knows the name, so neither may be brought in line with the other.
inline constexpr std::string_view SAVE_MYOFFICE_BOX_COUNT_KEY = "SAVE_MYOFFICE_BOX_SAVE_KEY";
// Whole numbers separated by '/', as the backup checks them; an empty text is accepted too.
inline constexpr std::string_view SAVE_BUILDING_CHECK_KEY = "SAVE_BUILDING_CHECK_KEY";
// The three balances are stored as texts, not as integers. For a backup, an absent gold balance
// counts as Wealth::kStartingGold, and absent cash or hearts as 0.
inline constexpr std::string_view SAVE_GOLD_KEY = "SAVE_GOLD_KEY";
inline constexpr std::string_view SAVE_CASH_KEY = "SAVE_CASH_KEY";
inline constexpr std::string_view SAVE_HEART_KEY = "SAVE_HEART_KEY";
inline constexpr std::string_view PURCASE_ITEM_NAME = "PURCASE_ITEM_NAME";
inline constexpr std::string_view SAVE_BUILDING_DIASLOT_KEY = "SAVE_BUILDING_DIASLOT_KEY";
inline constexpr std::string_view SAVE_BUILDING_SLOT_KEY = "SAVE_BUILDING_SLOT_KEY";
// A JSON list of records. On restore a record must come back from Building with the same levels,
// or the whole backup is refused; the landscapes below are held to the same rule for their counts.
inline constexpr std::string_view SAVE_STREET_BUILDING_KEY = "SAVE_STREET_BUILDING_KEY";
inline constexpr std::string_view SAVE_LANDSCAPE_KEY = "SAVE_LANDSCAPE_KEY";
inline constexpr std::string_view SAVE_BASIC_GACHA_COUNT = "SAVE_BASIC_GACHA_COUNT";
inline constexpr std::string_view SAVE_STREET_KEY = "SAVE_STREET_KEY";
// A row of StreetTable, 1 when absent. A backup that holds 0 where no such row exists leaves the
// key unset, so it reads as 1 again.
inline constexpr std::string_view SAVE_SELECT_STREET_KEY = "SAVE_SELECT_STAGE_KEY";
inline constexpr std::string_view SAVE_EVENT_GACHA_KEY = "SAVE_EVENT_GACHA_KEY";
inline constexpr std::string_view SAVE_EVENT_GACHA_COUNT_KEY = "SAVE_EVENT_GACHA_COUNT_KEY";
// Holds a date and time, whereas the auto touch and bus buffs below hold a TimeSpan. The two are
// parsed by different readers, so their texts are not interchangeable.
inline constexpr std::string_view SAVE_DOUBLE_GOLD_BUFF_KEY = "SAVE_GOLD_BUFF_KEY";
inline constexpr std::string_view SAVE_AUTO_TOUCH_INFINITY_KEY = "SAVE_AUTO_TOUCH_INFINITY_KEY";
inline constexpr std::string_view SAVE_AUTO_TOUCH_BUFF_KEY = "SAVE_AUTO_TOUCH_BUFF_KEY";
inline constexpr std::string_view SAVE_BUS_BUFF_TIME_KEY = "SAVE_BUS_BUFF_KEY";
inline constexpr std::string_view SAVE_MARKETING_BUFF_TIME_KEY = "SAVE_MARKETING_BUFF_TIME_KEY";
// The backup does not list this key, though it does list the marketing time above.
inline constexpr std::string_view SAVE_MARKETING_TYPE_KEY = "SAVE_MARKETING_TYPE_KEY";
inline constexpr std::string_view TIMEMISSION_FIRST_ID = "TIMEMISSION_FIRST_ID";
inline constexpr std::string_view SAVE_TIMEMISSION_KEY = "SAVE_TIMEMISSION_KEY";
// Here 0 is a valid value and stands for no mission; any other value must name a row of
// TimeMissionTable.
inline constexpr std::string_view SAVE_SELECT_TIMEMISSION_ID = "SAVE_SELECT_TIMEMISSION_ID";
// A pattern, not a key: {0} takes the landscape slot, so slot 3 is stored under
// SAVE_LANDSCAPE_GOLDPOP_3. The backup uses that filled-in text as the member name too, and leaves
// out slots whose text is empty.
inline constexpr std::string_view SAVE_LANDSCAPE_GOLDDIAPOP_FORMAT = "SAVE_LANDSCAPE_GOLDPOP_{0}";
inline constexpr std::string_view SAVE_DAY_MISSION_KEY = "SAVE_DAY_MISSION_KEY";
inline constexpr std::string_view SAVE_WEEK_MISSION_KEY = "SAVE_WEEK_MISSION_KEY";
// Numbers separated by '/', despite the singular name, so it is read as a text and not as an
// integer.
inline constexpr std::string_view SAVE_DAYMISSION_INDEX = "SAVE_DAYMISSION_INDEX";
inline constexpr std::string_view SAVE_DAYMISSION_DATE = "SAVE_DAYMISSION_DATE";
inline constexpr std::string_view SAVE_WEEKMISSION_DATE = "SAVE_WEEKMISSION_DATE";
inline constexpr std::string_view SAVE_GUEST_SATISFACTION_KEY = "SAVE_GUEST_SATISFACTION_KEY";
inline constexpr std::string_view SAVE_ATTENDANCE_KEY = "SAVE_ATTENDANCE_KEY";
inline constexpr std::string_view SAVE_ATTENDANCE_INDEX_KEY = "SAVE_ATTENDANCE_INDEX_KEY";
// The two review flags take 0 or 1 and count as 0 when absent.
inline constexpr std::string_view SAVE_REVIEW_POP_VIEW = "SAVE_REVIEW_POP_VIEW";
inline constexpr std::string_view SAVE_REVIEW_WEB_VIEW = "SAVE_REVIEW_WEB_VIEW";
// Counts as 1 when absent, as do the sleep mode and first tutorial flags below, so a fresh game
// starts with them set.
inline constexpr std::string_view SAVE_EFFECT_ENABLED_KEY = "SAVE_EFFECT_ENABLED_KEY";
inline constexpr std::string_view SAVE_SLEEP_MODE_KEY = "SAVE_SLEEP_MODE_KEY";
inline constexpr std::string_view SAVE_TUTORIAL_FIRST = "SAVE_TUTORIAL_FIRST";
inline constexpr std::string_view SAVE_TUTORIAL_INDEX = "SAVE_TUTORIAL_INDEX";
inline constexpr std::string_view SAVE_TUTORIAL_KEY = "SAVE_TUTORIAL_KEY";
inline constexpr std::string_view SAVE_FIRST_ENTER_GAME_KEY = "SAVE_FIRST_ENTER_GAME_KEY";
// A JSON map from record name to value, unlike the lists that most record keys hold.
inline constexpr std::string_view SAVE_RECORD_KEY = "SAVE_RECORD_KEY";
inline constexpr std::string_view SAVE_TOTALTIME_KEY = "SAVE_TOTALTIME_KEY";
// When this is absent, a backup writes the current time in its place.
inline constexpr std::string_view SAVE_QUIT_TIME_KEY = "SAVE_QUIT_TIME_KEY";
// Not part of the backup, so a restore brings no value for it.
inline constexpr std::string_view SAVE_DESTORY_TIME_STORAGE_KEY = "SAVE_DESTORY_TIME_STORAGE_KEY";
inline constexpr std::string_view SAVE_SHOP_STORAGE_KEY = "SAVE_SHOP_STORAGE_KEY";
inline constexpr std::string_view SAVE_REBIRTH_COUNT = "SAVE_REBIRTH_COUNT";
inline constexpr std::string_view SAVE_REBIRTH_BUFF_VALUE = "SAVE_REBIRTH_BUFF_VALUE";
inline constexpr std::string_view SAVE_MYPROPERTY_POINTS = "SAVE_MYPROPERTY_POINT";
inline constexpr std::string_view SAVE_MYPROPERTY_RANK = "SAVE_MYPROPERTY_RANK";
inline constexpr std::string_view SAVE_STREET_7th_REWARD = "SAVE_STREET_7th_REWARD";
// This key and the three after it stay out of the backup as well.
inline constexpr std::string_view SAVE_ANALYTICS_VALUE = "SAVE_ANALYTICS_VALUE";
inline constexpr std::string_view SAVE_FIRST_TITLE = "SAVE_FIRST_TITLE";
inline constexpr std::string_view VELLORAN_DATA_KEY_STRING = "VELLORAN_DATA_KEY_STRING";
inline constexpr std::string_view VELLORAN_DATA_KEY_LONG = "VELLORAN_DATA_KEY_LONG";

// Buildings. A name that ends in _MIN counts minutes, here and below, unless it has a _MAX beside it.
inline constexpr int CONST_BUILDING_SEAT_MAX_ADD = 5;
inline constexpr int CONST_BUILDING_WAIT_MAX_ADD = 10;
inline constexpr int CONST_REBIRTH_COST = 30;
inline constexpr int CONST_MAX_GRADE_LEVEL = 5;
inline constexpr float CONST_BUILDING_COLLIDER_REDUCE = 0.15f;
inline constexpr int CONST_BUILDING_REDUCE_MIN = 10;
inline constexpr float CONST_ALERT_UPGRADE_DELAYTIME = 2;

// Guests and the tourist bus.
inline constexpr float CONST_TOUCH_DOUBLE_BUFF = 0.05f;
inline constexpr int CONST_TOURIST_BUS_TIME_MIN = 5;
inline constexpr int CONST_TOURIST_BUS_REAPEAT_TIME = 60;
inline constexpr float CONST_TOURIST_BUS_INTERVAL = 30;
inline constexpr int CONST_TOURIST_BUS_DIA = 10;
// The lower end of a range whose upper end is the next constant, so this is not a number of
// minutes.
inline constexpr float CONST_GUEST_WORRY_MIN = 0.2f;
inline constexpr float CONST_GUEST_WORRY_MAX = 0.8f;
inline constexpr float CONST_GUEST_PICK_RATE = 0.1f;
inline constexpr float CONST_GUEST_FAIL_RATE = 0.5f;
inline constexpr float CONST_OVER_GUEST_DELAY_TIME = 0.5f;

// Landscapes and their draws.
inline constexpr int CONST_GACHA_ONCE_COUNT = 5;
inline constexpr int CONST_EVENT_TIME_VALUE = 86400;
inline constexpr int CONST_LANDSCAPE_GOLDPOP_DEFAULTREWARD = 100;
inline constexpr int CONST_LANDSCAPE_GOLDPOP_TIMEVALUE_MIN = 10;
inline constexpr int CONST_LANDSCAPE_DIAPOP_TIMEVALUE_HOUR = 12;
inline constexpr int CONST_LANDSCAPE_SELL_BASEGOLD = 500;

// Buffs and rewards.
inline constexpr int CONST_REWARDPOOLDATA_TUTORIAL = 25;
inline constexpr int CONST_GOLD_BUFF_MAX_TIME = 3600;
inline constexpr int CONST_GOLD_BUFF_ADVIEW_TIME_VALUE = 1200;
inline constexpr int CONST_MIN_OFFLINE_REWARD_MIN = 5;
inline constexpr int CONST_MIN_OFFLINE_VALUE_PER_MIN = 100;
inline constexpr int CONST_MAX_OFFLINE_REWARD_HOUR = 2;
inline constexpr int CONST_OFFLINE_ADVIEW_MULTIPLE = 2;
inline constexpr int CONST_OFFLINE_DIA_MULTIPLE = 5;
inline constexpr int CONST_AUTO_TOUCH_TIME_MIN = 5;
inline constexpr int CONST_AUTO_TOUCH_DIA_VALUE = 10;
inline constexpr int CONST_SHOPDATA_STARTERPACKAGE_ID = 1;

// The cloud backup and analytics.
inline constexpr int CONST_LOG_PROPERTY_MULTIPLE = 10000;
inline constexpr int CONST_DATA_LOAD_INTERVAL_SEC = 3600;
inline constexpr int AD_DESTORY_STORAGE_DATA_LOAD_ID = 1;

// The interface. Times are in seconds.
inline constexpr int ParticleSortingNum = 5;
inline constexpr float CONST_OFFICE_DAVID_ANI_TIME = 5;
inline constexpr int CONST_REVIEW_POP_VIEW = 600;
inline constexpr int CONST_SLEEP_TIME = 180;
inline constexpr float CONST_TIME_MISSION_REAPPEAR = 60;
inline constexpr float CONST_GIFTBALLON_INTERVAL = 40;

}  // namespace Config
