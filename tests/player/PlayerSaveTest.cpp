/*
 * Checks what the player record writes to the preferences and what it makes of them on loading.
 * Play touches the stored items, SaveAll writes back whatever the managers hold in memory, and
 * LoadSave replaces the store and restarts, so a test can tell a value that was read from one that
 * merely lay in the store. The tests then go through damaged, repeated, excessive and early or
 * late values, and expect each to cost as little as possible. The clock is set by hand, because
 * many items are dates that are judged against the current time.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "engine/base/Time.h"
#include "foundation/VLUtil.h"
#include "player/AttendanceManager.h"
#include "player/DestoryTimeStorageManager.h"
#include "player/MarketingTable.h"
#include "player/RecordManager.h"
#include "player/Wealth.h"
#include "player/missions/MissionManager.h"
#include "player/shop/ShopStorageManager.h"
#include "player/shop/ShopTable.h"
#include "tests/support/PlayerFixture.h"
#include "ui/AppLifecycle.h"
#include "world/streets/StreetManager.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class PlayerSave : public PlayerFixture {
protected:
    // Touches every item that the player record stores.
    static void Play() {
        Wealth& wealth = Wealth::Instance();
        // More than 32 bits hold. With the 5000 of a new player it is stored as 9000005000.
        wealth.AddGold(9'000'000'000);
        wealth.AddDiamond(3);
        wealth.AddTicket(2);
        RecordManager::Instance().Add(RecordType::GuestCount, 35);
        RecordManager::Instance().Set(RecordType::GoldPerSec, 1'000'000);
        DestoryTimeStorageManager::Instance().WatchAd(1, 3600);
        AttendanceManager::Instance().OnReward();
        ShopStorageManager::Instance().Purchase(ShopTable::GetData(10));
        // Called for what the check does on the way, since its answer is dropped: it brings the
        // draw and the dates of the missions up to date.
        MissionManager::Instance().IsValidReward();

        VLUser& user = User();
        user.SetBuffValue(1);
        user.PurchaseBasicGacha();
        user.GetBuildingSlotCount(BuildingSlotLocateDir::Bottom);
        user.AddBadCount(BuildingType::Cafe, BuildingSlotLocateDir::Top);
        user.InitBuildingNewCheck();
        user.AddGoldBuffTime(1200);
        user.SetEventGachaTime();
        user.SetAutoTouchBuffTime();
        user.SaveAutoTouchTime(61.5f);
        user.PurChaseAutoTouch();
        user.SetBusBuffTime();
        user.SetMarketingBuffTime(7200, MarketingType::TV);
        // The order counts: the introduction moves on, then mission 102 is selected, then it is
        // activated. Progress reported before that would be ignored.
        user.SetFirstTimemission();
        user.ChangeNewTimeMission();
        user.ActiveTimemission();
        user.SetTimeMissionValue(TimeMissionType::UpgradeBuilding, 1);
        user.SetSleepModeEnable(false);
        user.SaveSleepMode();
        user.SetReviewPopView(true);
        user.SetEffectEnabled(false);
        user.SetPropertyPoint();
        // These 30 seconds are what the total time, the quit time of 12:00:30 and the running
        // mission's time left show later.
        WallClock::Advance(TimeSpan::FromSeconds(30));
        Pause();
    }

    // What leaving the game stores.
    static void Pause() { AppLifecycle::StorePlay(); }

    // Writes whatever is in memory back to the keys.
    static void SaveAll() {
        Wealth::Instance().SaveGoldData();
        Wealth::Instance().SaveDiamondData();
        Wealth::Instance().SaveTicketData();
        RecordManager::Instance().SaveRecordDatas();
        DestoryTimeStorageManager::Instance().SaveDatas();
        AttendanceManager::Instance().SaveData();
        ShopStorageManager::Instance().SaveDatas();
        MissionManager::Instance().SaveDayMissionData();
        MissionManager::Instance().SaveWeekMissionData();
        VLUser& user = User();
        user.SaveReStartBuff();
        user.SaveBasicGacha();
        user.SaveBuildingSlot();
        user.SaveBuildingCheck();
        user.SaveGoldBuffTime();
        user.SaveEventGachaTime();
        user.SaveAutoTouchBuffTime();
        user.SaveInifinityAuto();
        user.SaveBusBuffDataTime();
        user.SaveMarketingBuffTime();
        user.SaveDayMissionDate();
        user.SaveWeekMissionDate();
        user.SavefirstTimemission();
        user.SaveTimeMission();
        user.SaveSleepMode();
        // This item and the next have no save method of their own, so each is written by setting
        // it to the value that it has.
        user.SetReviewPopView(user.ReviewPopView());
        user.SetEffectEnabled(user.EffectEnabled());
        user.SavePropertyPoint();
        Pause();
    }

    // The store is emptied first, so that a key which the given save lacks is really missing when
    // Restart reads it.
    static void LoadSave(const PrefMap& save) {
        Prefs::DeleteAll();
        for (const auto& [key, value] : save) Prefs::Set(key, value);
        Restart();
    }
};

}  // namespace

TEST_F(PlayerSave, ANewPlayerHasTheDefaults) {
    EXPECT_EQ(Wealth::Instance().Gold(), 5000);
    // The starting gold exists only in memory until it changes, while the items below are stored
    // at the first start.
    EXPECT_FALSE(Prefs::HasKey("SAVE_GOLD_KEY"));
    EXPECT_EQ(Prefs::GetString("SAVE_BUILDING_SLOT_KEY"), "1/1");
    EXPECT_EQ(Prefs::GetInt("SAVE_AUTO_TOUCH_INFINITY_KEY"), -1);
    EXPECT_EQ(Prefs::GetInt("SAVE_SLEEP_MODE_KEY"), 1);
    EXPECT_EQ(Prefs::GetInt("SAVE_SELECT_TIMEMISSION_ID"), 101);
    EXPECT_TRUE(User().EffectEnabled());
    EXPECT_EQ(User().MyRanking(), 8);
    EXPECT_FALSE(User().ValidOfflineReward());
}

TEST_F(PlayerSave, ItemsHaveTheirKeysAndEncodings) {
    Play();
    // The kind of a value is compared along with the value: the number 1 differs from the text
    // "1", so a count that changed its kind would fail here.
    const PrefMap expected = {
        {"SAVE_GOLD_KEY", "9000005000"},
        {"SAVE_CASH_KEY", "3"},
        {"SAVE_HEART_KEY", "2"},
        {"SAVE_DESTORY_TIME_STORAGE_KEY", R"({"1":"01/03/2024 13:00:00"})"},
        {"SAVE_ATTENDANCE_KEY", "01/03/2024 00:00:00"},
        {"SAVE_ATTENDANCE_INDEX_KEY", 1},
        {"SAVE_SHOP_STORAGE_KEY", R"([{"ID":10,"Time":"01/03/2024 12:00:00","Count":1}])"},
        {"PURCASE_ITEM_NAME", ""},
        {"SAVE_DAYMISSION_DATE", "01/03/2024 00:00:00"},
        {"SAVE_WEEKMISSION_DATE", "01/03/2024 00:00:00"},
        {"SAVE_REBIRTH_COUNT", 1},
        {"SAVE_REBIRTH_BUFF_VALUE", User().GetSellBuff()},
        {"SAVE_BASIC_GACHA_COUNT", 1},
        {"SAVE_BUILDING_SLOT_KEY", std::to_string(StreetManager::Instance().SelectStreet()->OpenSlot()) + "/1"},
        {"SAVE_GOLD_BUFF_KEY", "01/03/2024 12:20:00"},
        {"SAVE_EVENT_GACHA_KEY", "01/04/2024 12:00:00"},
        {"SAVE_EVENT_GACHA_COUNT_KEY", 0},
        {"SAVE_AUTO_TOUCH_BUFF_KEY", "00:01:01.5000000"},
        {"SAVE_AUTO_TOUCH_INFINITY_KEY", 0},
        {"SAVE_BUS_BUFF_KEY", "00:05:00"},
        {"SAVE_MARKETING_BUFF_TIME_KEY", "01/03/2024 14:00:00"},
        {"SAVE_MARKETING_TYPE_KEY", "TV"},
        {"TIMEMISSION_FIRST_ID", 2},
        {"SAVE_SELECT_TIMEMISSION_ID", 102},
        {"SAVE_SLEEP_MODE_KEY", 0},
        {"SAVE_REVIEW_POP_VIEW", 1},
        {"SAVE_REVIEW_WEB_VIEW", 0},
        {"SAVE_EFFECT_ENABLED_KEY", 0},
        {"SAVE_MYPROPERTY_POINT", std::to_string(User().TotalMyPropertyValue()) + "/0/0/0/0/0/0"},
        {"SAVE_MYPROPERTY_RANK", 8},
        {"SAVE_QUIT_TIME_KEY", "01/03/2024 12:00:30"},
        {"SAVE_TOTALTIME_KEY", "00:00:30"},
    };
    for (const auto& [key, value] : expected) {
        // Stops here on a missing key, because at() on the next line would throw and hide which
        // one it was.
        ASSERT_TRUE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(Prefs::All().at(key), value) << key;
    }

    // These items hold random draws or values that depend on the tables, so only their form is
    // fixed: for the day's draw, three indexes up to 4 and two from 5 to 9.
    const std::pair<const char*, const char*> patterns[] = {
        {"SAVE_RECORD_KEY", R"(\{.*"GuestCount":35.*\})"},
        {"SAVE_BUILDING_CHECK_KEY", "1(/[01]){3}"},
        {"SAVE_DAYMISSION_INDEX", "([0-4]/){3}[5-9]/[5-9]"},
        {"SAVE_DAY_MISSION_KEY", R"(\[\{"ID":1,"Value":0,"Level":1,"IsComplete":0\},.*)"},
        {"SAVE_WEEK_MISSION_KEY", R"(\[\{"ID":11,"Value":0,"Level":1,"IsComplete":0\},.*)"},
        {"SAVE_TIMEMISSION_KEY", R"(.*\{"ID":102,"Value":1,"TimeValue":"00:..:30","Level":0,"RandomValue":-1\}.*)"},
    };
    for (const auto& [key, pattern] : patterns)
        EXPECT_THAT(Prefs::GetString(key), testing::MatchesRegex(pattern)) << key;
    // The 1 under Bad_top comes from the one bad count for the cafe that Play adds to the top row.
    EXPECT_THAT(Prefs::GetString("SAVE_GUEST_SATISFACTION_KEY"),
                StartsWith(R"([{"BuildingType":"Cafe","Good_bottom":0,"Bad_bottom":0,"Good_top":0,"Bad_top":1,)"
                           R"("ShowWowPopup_T":0,"ShowOOPSPopup_T":0,"ShowWowPopup_B":0,"ShowOOPSPopup_B":0},)"));
}

TEST_F(PlayerSave, EveryItemSurvivesARestart) {
    Play();
    const PrefMap save = Prefs::All();
    // Clears the managers as well as the store. Otherwise the values could still come from the
    // memory of Play and not from the save.
    LoadSave({});
    ASSERT_EQ(Wealth::Instance().Gold(), 5000);

    LoadSave(save);
    // Writes everything from memory over the keys. Without this the comparison would only find the
    // texts that LoadSave has just put there.
    SaveAll();
    for (const auto& [key, value] : save) EXPECT_EQ(Prefs::All().at(key), value) << key;
    EXPECT_FALSE(MissionManager::Instance().DayMissions().empty());
    // Asking for the missions above could have drawn new ones. On the same day it must leave the
    // stored draw alone.
    EXPECT_EQ(Prefs::All().at("SAVE_DAYMISSION_INDEX"), save.at("SAVE_DAYMISSION_INDEX"));
}

TEST_F(PlayerSave, ADamagedItemNeverKeepsTheRestFromLoading) {
    Play();
    const PrefMap save = Prefs::All();
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const auto& [key, value] : save) {
        // Texts that are no list or record, lists of the wrong content, records with unknown rows
        // or impossible numbers, and values of another kind up to the limits of int. Every key
        // gets each of them, whatever it normally holds.
        std::vector<PrefValue> damages = {
            "",
            "x",
            "[]",
            "{}",
            "[1,null,{}]",
            "-7/99/3/3/3/3/3/3/3/3/3",
            "99999999999999999999",
            R"([{"ID":777,"Value":1,"Level":1,"IsComplete":0,"TimeValue":"1","Time":"1","Count":1}])",
            R"([{"ID":1,"Value":-9,"Level":2147483647,"IsComplete":1,"TimeValue":"-01:00:00"}])",
            -5,
            0,
            kMax,
            -kMax - 1,
            std::numeric_limits<float>::quiet_NaN()};
        // The first half of the item's own text, as when writing broke off: "9000005000" becomes
        // "90000", which can still be read but is not what was stored.
        if (const auto* text = std::get_if<std::string>(&value))
            damages.emplace_back(text->substr(0, text->size() / 2));

        for (const PrefValue& damage : damages) {
            SCOPED_TRACE(key + " = " + testing::PrintToString(damage));
            PrefMap damaged = save;
            damaged[key] = damage;
            // Keeps the expected messages out of the test's output. Only one capture can run at a
            // time, so it is closed before the next round.
            testing::internal::CaptureStderr();
            EXPECT_NO_THROW(LoadSave(damaged));
            testing::internal::GetCapturedStderr();

            // The gold must be intact whenever another key is the damaged one.
            EXPECT_TRUE(key == "SAVE_GOLD_KEY" || Wealth::Instance().Gold() == 9'000'005'000);
            const auto& today = MissionManager::Instance().DayMissions();
            // The set drops repeated missions, so this asks for five different ones and not just
            // for five entries.
            EXPECT_EQ(std::set(today.begin(), today.end()).size(), 5u);
            ASSERT_TRUE(User().GetTimeMission());
            EXPECT_GT(User().GetTimeMission()->MaxValue(), 0);
            EXPECT_THAT(AttendanceManager::Instance().ContinousDayNum(),
                        testing::AllOf(testing::Ge(0), testing::Lt(7)));
            EXPECT_LE(User().BuildingOpenSlotCount(), User().GetMaxSlotCount(BuildingSlotLocateDir::None));
            EXPECT_GE(User().GetSellBuff(), 0);
            EXPECT_TRUE(User().GetGuestSatisfaction(BuildingType::ETC));
            // Recomputes the points and the ranking from what was loaded. The player's rank must
            // be one that the ranking has.
            User().SetPropertyPoint();
            EXPECT_TRUE(User().PropertyRanking().contains(User().MyRanking()));
            // Dropping the mission makes the game select another, which has to succeed from
            // damaged data as well.
            User().DeActiveTimemission();
            ASSERT_TRUE(User().GetTimeMission());

            // The calls above have changed the state and may have stored sound values over the
            // damage, so it is loaded afresh before the backup is tried.
            LoadSave(damaged);
            ExpectItsBackupRestores();
        }
    }
}

TEST_F(PlayerSave, AStoredListKeepsOneRecordOfEachRow) {
    const ShopData* const oncePerPlayer = ShopTable::GetData(1);
    // Gives the shop's list a record, with a count of 1 that the repeats below contradict.
    ShopStorageManager::Instance().Purchase(oncePerPlayer);
    // Each entry names a key, the member that the repeats change and the value they give it. The
    // value differs from the stored one, so a repeat that was taken would show in the text.
    const std::tuple<std::string_view, const char*, int> lists[] = {
        {Config::SAVE_DAY_MISSION_KEY, "Value", 1},
        {Config::SAVE_WEEK_MISSION_KEY, "Value", 1},
        {Config::SAVE_TIMEMISSION_KEY, "Value", 1},
        {Config::SAVE_GUEST_SATISFACTION_KEY, "Good_bottom", 1},
        {Config::SAVE_SHOP_STORAGE_KEY, "Count", 0}};
    for (const auto& [key, member, repeated] : lists) {
        SCOPED_TRACE(key);
        const std::string sound = Prefs::GetString(key);
        // Repeats of every record, which a player would notice if one were taken.
        const Json::List original = Json::Parse(sound).AsList();
        // The sound records stay in front and the changed copies follow, 5000 of each record. The
        // first record of a row is the one to keep.
        Json::List records = original;
        for (int copy = 0; copy < 5000; ++copy) {
            for (const Json& record : original) {
                Json::Map changed = record.AsMap();
                // The result of the search is used unchecked, so every record in the list must
                // have that member.
                std::ranges::find(changed, member, &Json::Member::name)->value = repeated;
                records.emplace_back(std::move(changed));
            }
        }
        Prefs::SetString(key, Json(records).Dump());
        Restart();
        // The restart has already written the cleaned list back, and its text is the same as
        // before the repeats came.
        EXPECT_EQ(Prefs::GetString(key), sound);
    }
    EXPECT_FALSE(ShopStorageManager::Instance().Valid(oncePerPlayer));

    // Of an offer stored twice, the purchases count even when a record without them comes first.
    Json::List purchases = Json::Parse(Prefs::GetString(Config::SAVE_SHOP_STORAGE_KEY)).AsList();
    Json::Map untaken = purchases.front().AsMap();
    std::ranges::find(untaken, "Count", &Json::Member::name)->value = 0;
    // Now the record without a purchase stands in front. Keeping simply the first would put the
    // offer on sale again.
    purchases.insert(purchases.begin(), Json(std::move(untaken)));
    Prefs::SetString(Config::SAVE_SHOP_STORAGE_KEY, Json(purchases).Dump());
    Restart();
    EXPECT_FALSE(ShopStorageManager::Instance().Valid(oncePerPlayer));
}

TEST_F(PlayerSave, AValueBeyondWhatPlayReachesIsTakenBackWithinIt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // The shop sells the permanent auto touch once and its upgrade ten times.
    constexpr int kTopAutoTouch = 10;
    // The readers all return double, seconds for times and plain numbers for counts, so that one
    // table can hold every case.
    const auto autoTouch = [] { return static_cast<double>(User().AutoTouchPurChase()); };
    const auto autoTouchLeft = [] { return User().AutoTouchBuff().TotalSeconds(); };
    const auto busLeft = [] { return static_cast<double>(User().GetBusTimeValue()); };
    const auto tapsLeft = [] { return User().GetTimeMission()->Time().TotalSeconds(); };
    const auto tapGoal = [] { return static_cast<double>(User().GetTimeMission()->MaxValue()); };
    const auto untilNow = [](DateTime end) { return (end - WallClock::Now()).TotalSeconds(); };
    const auto goldLeft = [&] { return untilNow(User().GoldBuffTime()); };
    const auto restLeft = [&] { return untilNow(User().EventGachaTime()); };
    const auto campaignLeft = [&] { return untilNow(User().MarketIngBuffTime()); };
    const auto coolDownLeft = [&] {
        return untilNow(DestoryTimeStorageManager::Instance().GetDateTime(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID));
    };
    const char* const kFarAhead = "12/31/9999 23:59:59";
    const auto bonus = [] { return static_cast<double>(User().GetSellBuff()); };
    // Packs both rows into one number: four below and three above make 43.
    const auto slots = [] {
        return static_cast<double>(User().GetBuildingSlotCount(BuildingSlotLocateDir::Bottom) * 10 +
                                   User().GetBuildingSlotCount(BuildingSlotLocateDir::Top));
    };
    // Builds a store with the single tap mission 6, given its time left and its drawn goal.
    const auto tapMission = [](const char* time, int goal) {
        return PrefValue(
            Json(Json::List{Json::Map{{"ID", 6}, {"Value", 0}, {"TimeValue", time}, {"RandomValue", goal}}}).Dump());
    };
    struct Case {
        std::string_view key;
        PrefValue stored;
        std::function<double()> read;
        double expected;
    };
    // Where a bound is known, cases lie on it and just beyond it. Five minutes of auto touch are
    // kept as 300 seconds, and one second more is dropped to 0. A gold end may lie 1 + 26 hours
    // ahead: from noon that is 15:00:00 on the next day, and 15:00:01 is taken back to one hour. A
    // tap goal is brought into the range of 60 to 200.
    const Case cases[] = {
        {Config::SAVE_AUTO_TOUCH_INFINITY_KEY, kMax, autoTouch, -1},
        {Config::SAVE_AUTO_TOUCH_INFINITY_KEY, kTopAutoTouch + 1, autoTouch, -1},
        {Config::SAVE_AUTO_TOUCH_INFINITY_KEY, kTopAutoTouch, autoTouch, kTopAutoTouch},
        {Config::SAVE_AUTO_TOUCH_BUFF_KEY, "10675199.02:48:05", autoTouchLeft, 0},
        {Config::SAVE_AUTO_TOUCH_BUFF_KEY, "00:05:01", autoTouchLeft, 0},
        {Config::SAVE_AUTO_TOUCH_BUFF_KEY, "00:05:00", autoTouchLeft, 300},
        {Config::SAVE_BUS_BUFF_TIME_KEY, "10675199.02:48:05", busLeft, 0},
        {Config::SAVE_BUS_BUFF_TIME_KEY, "00:04:59", busLeft, 299},
        {Config::SAVE_DOUBLE_GOLD_BUFF_KEY, kFarAhead, goldLeft, 3600},
        {Config::SAVE_DOUBLE_GOLD_BUFF_KEY, "01/03/2024 12:30:00", goldLeft, 1800},
        // An hour from now, on a clock up to 26 hours ahead.
        {Config::SAVE_DOUBLE_GOLD_BUFF_KEY, "01/04/2024 15:00:00", goldLeft, 27 * 3600},
        {Config::SAVE_DOUBLE_GOLD_BUFF_KEY, "01/04/2024 15:00:01", goldLeft, 3600},
        {Config::SAVE_EVENT_GACHA_KEY, kFarAhead, restLeft, 86400},
        {Config::SAVE_MARKETING_BUFF_TIME_KEY, kFarAhead, campaignLeft, 4 * 3600},
        {Config::SAVE_DESTORY_TIME_STORAGE_KEY, R"({"1":"12/31/9999 23:59:59"})", coolDownLeft, 3600},
        {Config::SAVE_DESTORY_TIME_STORAGE_KEY, R"({"1":"01/03/2024 12:10:00"})", coolDownLeft, 600},
        // The first street opens two plots in each row, and has four below and three above.
        {Config::SAVE_BUILDING_SLOT_KEY, "10/9", slots, 22},
        {Config::SAVE_BUILDING_SLOT_KEY, "3/4", slots, 32},
        {Config::SAVE_BUILDING_SLOT_KEY, "4/3", slots, 43},
        {Config::SAVE_TIMEMISSION_KEY, tapMission("10675199.02:48:05", 60), tapsLeft, 120},
        {Config::SAVE_TIMEMISSION_KEY, tapMission("1.02:02:00", 60), tapsLeft, 26 * 3600 + 120},
        {Config::SAVE_TIMEMISSION_KEY, tapMission("1.02:02:01", 60), tapsLeft, 120},
        {Config::SAVE_TIMEMISSION_KEY, tapMission("00:01:00", 1), tapGoal, 60},
        {Config::SAVE_TIMEMISSION_KEY, tapMission("00:01:00", kMax), tapGoal, 200},
        {Config::SAVE_TIMEMISSION_KEY, tapMission("00:01:00", 75), tapGoal, 75},
        // Rebirths add to the bonus without end.
        {Config::SAVE_REBIRTH_BUFF_VALUE, -0.5f, bonus, 0},
        {Config::SAVE_REBIRTH_BUFF_VALUE, 410'000.0f, bonus, 410'000},
        {Config::SAVE_REBIRTH_BUFF_VALUE, 1e30f, bonus, 1e30f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", test.key,
                                 std::visit([](const auto& held) { return fmt::format("{}", held); }, test.stored)));
        // Each case starts from an empty store, so nothing that an earlier one left can change its
        // result.
        Prefs::DeleteAll();
        // Past the introductions and with mission 6 selected, so that the stored tap mission is
        // the one which the readers ask for.
        Prefs::SetInt(Config::TIMEMISSION_FIRST_ID, 4);
        Prefs::SetInt(Config::SAVE_SELECT_TIMEMISSION_ID, 6);
        Prefs::Set(test.key, test.stored);
        Restart();
        EXPECT_EQ(test.read(), test.expected);
        ExpectItsBackupRestores();
    }
}

TEST_F(PlayerSave, WhatPlayReachesBeyondABoundOfDamageIsKept) {
    // A clock put back while the game is closed leaves the ends further ahead than they run.
    User().AddGoldBuffTime(1200);
    // The rest before the next event gacha lasts a day, the longest of these ends. After the clock
    // goes back it lies 28 hours ahead.
    User().SetEventGachaTime();
    User().SetMarketingBuffTime(7200, MarketingType::TV);
    DestoryTimeStorageManager::Instance().WatchAd(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID, 3600);
    // The auto touch's countdown ends with a report below zero.
    User().SetAutoTouchBuffTime();
    User().SaveAutoTouchTime(-0.016f);
    Pause();
    const PrefMap played = Prefs::All();
    // Four hours back from noon. An end at 12:20 is now 4 hours and 20 minutes away although it
    // runs for 20 minutes, which a bound without allowance for clocks would take for damage.
    SetClock("2024-01-03 08:00");
    testing::internal::CaptureStderr();
    Restart();
    // The log is searched for the word that a repair writes, so a value that was replaced by an
    // equal one would be noticed too.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(HasSubstr("damaged")));
    for (const std::string_view key :
         {Config::SAVE_DOUBLE_GOLD_BUFF_KEY, Config::SAVE_EVENT_GACHA_KEY, Config::SAVE_MARKETING_BUFF_TIME_KEY,
          Config::SAVE_DESTORY_TIME_STORAGE_KEY, Config::SAVE_AUTO_TOUCH_BUFF_KEY}) {
        EXPECT_EQ(Prefs::All().at(std::string(key)), played.at(std::string(key))) << key;
    }
    EXPECT_EQ(User().GoldBuffTime().ToString(), "01/03/2024 12:20:00");
    // The negative rest is kept in the store as it is, yet counts as no time left.
    EXPECT_FALSE(User().isAutoTouchBuff());

    // Each rebirth counts one more, up to the top of the count, and adds to the bonus also there.
    constexpr int kMax = std::numeric_limits<int>::max();
    // Pairs of the stored count and the count after one more rebirth. At the largest int the count
    // stands still and does not wrap.
    for (const auto& [stored, counted] : {std::pair{100'000, 100'001}, {100'001, 100'002}, {kMax, kMax}}) {
        SCOPED_TRACE(stored);
        Prefs::SetInt(Config::SAVE_REBIRTH_COUNT, stored);
        Prefs::SetFloat(Config::SAVE_REBIRTH_BUFF_VALUE, 403'999);
        Restart();
        EXPECT_EQ(User().SellCount(), stored);
        User().SetBuffValue(StreetManager::kLastStreet);
        // Loads the values once more, so that the checks see what the rebirth stored and not what
        // it left in memory.
        Restart();
        EXPECT_EQ(User().SellCount(), counted);
        // The bonus grows by 4, from 403999 to 404003. Both are whole numbers that a float holds
        // exactly, so they can be compared for equality.
        EXPECT_EQ(User().GetSellBuff(), 404'003);
        ExpectItsBackupRestores();
    }
}

TEST_F(PlayerSave, WhatARunStoredAheadOfTheClockThatReadsItIsKept) {
    // The game runs on the local clock, which a change of summer time or a move to another time zone puts behind what
    // the run stored: ends, the days on which something was done and a running mission's time left.
    const std::string_view items[] = {
        Config::SAVE_DOUBLE_GOLD_BUFF_KEY,     Config::SAVE_EVENT_GACHA_KEY,  Config::SAVE_MARKETING_BUFF_TIME_KEY,
        Config::SAVE_DESTORY_TIME_STORAGE_KEY, Config::SAVE_TIMEMISSION_KEY,  Config::SAVE_ATTENDANCE_KEY,
        Config::SAVE_DAYMISSION_DATE,          Config::SAVE_WEEKMISSION_DATE,
    };
    // Two ways of getting a clock behind the save. The first function ends the run, the second
    // sets the clock back and loads. The state to compare with is taken between the two.
    const struct {
        const char* how;
        std::function<void()> leave;
        std::function<void()> read;
    } clocksBehind[] = {
        {"the clock put back an hour during the run",
         [] {
             SetClock("2024-01-03 23:35");
             Pause();
         },
         [] {
             SetClock("2024-01-03 23:36");
             Restart();
         }},
        {"a backup taken in the run and restored where the clock is three hours behind", [] {},
         [] {
             // The backup is taken while the clock still shows 00:30 and is restored at 21:35 on
             // the day before, so the stored days lie in the future of the clock that reads them.
             const std::string backup = VLUtil::GetDataBackUp();
             SetClock("2024-01-03 21:35");
             ASSERT_TRUE(VLUtil::LoadBackupData(backup));
             Time::SetScale(1);
             Restart();
         }},
    };
    for (const auto& [how, leave, read] : clocksBehind) {
        SCOPED_TRACE(how);
        Prefs::DeleteAll();
        // The run begins before midnight and pauses, so that what follows falls on a new day, the
        // one which the clock later goes back behind.
        SetClock("2024-01-03 23:50");
        Restart();
        Pause();
        // A run just after midnight.
        SetClock("2024-01-04 00:30");
        Restart();
        // Three times 1200 seconds make the full hour that the gold buff can last, which puts its
        // end as far ahead as buying can.
        for (int bought = 0; bought < 3; ++bought) User().AddGoldBuffTime(1200);
        User().SetEventGachaTime();
        User().SetMarketingBuffTime(7200, MarketingType::TV);
        DestoryTimeStorageManager::Instance().WatchAd(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID, 3600);
        User().ActiveTimemission();
        AttendanceManager::Instance().OnReward();
        MissionManager::Instance().IsValidReward();
        leave();
        const PrefMap left = Prefs::All();
        // Makes sure that the new day was stored. Otherwise nothing would lie ahead of the clock
        // and the checks below would prove nothing.
        ASSERT_EQ(std::get<std::string>(left.at(std::string(Config::SAVE_DAYMISSION_DATE))), "01/04/2024 00:00:00");

        testing::internal::CaptureStderr();
        read();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(HasSubstr("damaged")));
        // Writes back what was loaded. An item that was changed in memory only would differ from
        // the snapshot now.
        SaveAll();
        for (const std::string_view key : items) {
            EXPECT_EQ(Prefs::All().at(std::string(key)), left.at(std::string(key))) << key;
        }
    }
}

TEST_F(PlayerSave, AnEndTakenBackWithinItsLongestRunsOutAfterIt) {
    // Each function tells whether its time still runs. Two of the managers answer the opposite
    // question, whether the thing is available again, so their answers are turned round.
    const std::pair<std::string_view, std::function<bool()>> ends[] = {
        {Config::SAVE_DOUBLE_GOLD_BUFF_KEY, [] { return User().isGoldBuff(); }},
        {Config::SAVE_EVENT_GACHA_KEY, [] { return !User().isValidEventGacha(); }},
        {Config::SAVE_MARKETING_BUFF_TIME_KEY, [] { return User().MarketIngBuffTime() > WallClock::Now(); }},
        {Config::SAVE_DESTORY_TIME_STORAGE_KEY,
         [] { return !DestoryTimeStorageManager::Instance().ValidAD(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID); }},
    };
    for (const auto& [key, running] : ends) {
        SCOPED_TRACE(key);
        SetClock("2024-01-03 12:00");
        const std::string farAhead = "12/31/9999 23:59:59";
        // The cool-downs are stored as a record of dates by id, the other ends as a bare date.
        Prefs::SetString(key,
                         key == Config::SAVE_DESTORY_TIME_STORAGE_KEY ? R"({"1":")" + farAhead + R"("})" : farAhead);
        Restart();
        EXPECT_TRUE(running());
        // Longer than any of them runs from its start, with a restart on the way.
        WallClock::Advance(TimeSpan::FromHours(12));
        // The shortened end must have been stored. If it lived only in memory, this restart would
        // read the far date again and start the full time anew.
        Restart();
        // Now 24 hours and one second have passed since the start. The longest of them, the rest
        // of the event gacha, lasts 24 hours and is over by a second.
        WallClock::Advance(TimeSpan::FromHours(12) + TimeSpan::FromSeconds(1));
        Restart();
        EXPECT_FALSE(running());
    }
}

TEST_F(PlayerSave, ADayThatCannotBeReadCountsAsTodaySoThatNothingPaysTwice) {
    // A Monday, on which the week's missions start over.
    SetClock("2024-01-08 09:00");
    Restart();
    AttendanceManager& attendance = AttendanceManager::Instance();
    MissionManager& missions = MissionManager::Instance();
    // Marks the missions as complete directly, with no payment, because only the stored marks
    // matter here.
    const auto claimAll = [&] {
        attendance.OnReward();
        for (Mission* mission : missions.DayMissions()) mission->IsComplete = true;
        for (Mission* mission : missions.WeekMissions()) mission->IsComplete = true;
        missions.SaveDayMissionData();
        missions.SaveWeekMissionData();
    };
    const auto claimed = [](const std::vector<Mission*>& list) {
        return std::ranges::all_of(list, &Mission::CheckComplete);
    };
    claimAll();
    const PrefMap save = Prefs::All();

    for (const std::string_view key :
         {Config::SAVE_ATTENDANCE_KEY, Config::SAVE_DAYMISSION_DATE, Config::SAVE_WEEKMISSION_DATE}) {
        // The last day kept is that of a clock 26 hours ahead of this one.
        for (const char* damage : {"garbage", "12/31/9999 23:59:59", "01/10/2024 00:00:00"}) {
            // From 09:00 on the 8th, 26 hours lead to 11:00 on the 9th. The 9th would therefore be
            // kept, and the 10th is the first day that counts as unreadable.
            SCOPED_TRACE(fmt::format("{} = {}", key, damage));
            // Each round ends on the next day, so the clock goes back before the save is loaded.
            SetClock("2024-01-08 09:00");
            PrefMap damaged = save;
            damaged[std::string(key)] = damage;
            testing::internal::CaptureStderr();
            LoadSave(damaged);
            // The message has to name the key, so that the log tells which item was replaced.
            EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(key));
            // Were the day taken as unknown or long past, the reward and the missions would be
            // open a second time.
            EXPECT_FALSE(attendance.Valid());
            EXPECT_TRUE(claimed(missions.DayMissions()));
            EXPECT_TRUE(claimed(missions.WeekMissions()));
            ExpectItsBackupRestores();

            // The next day opens as any other does.
            SetClock("2024-01-09 09:00");
            Restart();
            EXPECT_TRUE(attendance.Valid());
            // The row of days goes on from the reward of the 8th. A 0 would mean that the
            // unreadable day had broken it.
            EXPECT_EQ(attendance.ContinousDayNum(), 1);
            EXPECT_FALSE(claimed(missions.DayMissions()));
            // The 9th is a Tuesday, so the week goes on and its claims stay.
            EXPECT_TRUE(claimed(missions.WeekMissions()));
        }
    }
}

TEST_F(PlayerSave, DamageIsLoggedAndCostsOnlyTheDamagedRecord) {
    // An unknown name, a value that is no number and a sound record. Only the last can be kept,
    // and its name is found although it is written in lower case.
    Prefs::SetString("SAVE_RECORD_KEY", R"({"Nonsense":1,"BoxOpen":"x","revenue":1200})");
    testing::internal::CaptureStderr();
    Restart();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("SAVE_RECORD_KEY"));
    EXPECT_EQ(RecordManager::Instance().Get(RecordType::Revenue), 1200);
    ExpectItsBackupRestores();
}

TEST_F(PlayerSave, StaleStateIsNotWrittenOverARestoredSave) {
    Play();
    // From here on the values in memory belong to a save that is being replaced, and none of the
    // calls below may write them.
    User().SuspendSaves();
    Prefs::DeleteAll();
    User().SaveAutoTouchTime(10);
    User().SaveBusBuffTime(10);
    Pause();
    EXPECT_THAT(Prefs::All(), testing::IsEmpty());

    Prefs::SetString("SAVE_TOTALTIME_KEY", "05:00:00");
    // Loading lifts the suspension, since memory and store agree again. The minute that follows is
    // added to the restored five hours, not to the total from before.
    User().LoadDatas();
    WallClock::Advance(TimeSpan::FromMinutes(1));
    Pause();
    EXPECT_EQ(Prefs::GetString("SAVE_TOTALTIME_KEY"), "05:01:00");
}

TEST_F(PlayerSave, AWipedSaveGetsOnlyTheQuitTime) {
    Play();
    Prefs::DeleteAll();
    // With this flag up the buff times are held back, but Pause still stores the time of leaving.
    User().totalinit = true;
    User().SaveAutoTouchTime(10);
    User().SaveBusBuffTime(10);
    Pause();
    EXPECT_THAT(Prefs::All(), testing::ElementsAre(testing::Key("SAVE_QUIT_TIME_KEY")));
}

TEST_F(PlayerSave, AReloadOfTheSceneKeepsPlayTimeAndCounters) {
    WallClock::Advance(TimeSpan::FromMinutes(20));
    RecordManager::Instance().Add(RecordType::Revenue, 7);
    Mission* mission = MissionManager::Instance().DayMissions().front();
    MissionManager::Instance().AddValue(mission->GetMissionType(), 1);
    // Loads with no Pause or Restart before it, so the 20 minutes of play must be carried over
    // even though nothing here has stored them.
    User().LoadDatas();
    EXPECT_EQ(User().TotalTime(), TimeSpan::FromMinutes(20));
    EXPECT_EQ(RecordManager::Instance().Get(RecordType::Revenue), 7);
    // The list is asked for again, because the pointer from before the reload might no longer
    // belong to it.
    EXPECT_EQ(MissionManager::Instance().DayMissions().front()->GetValue(), 1);

    // A clock set back by a year must not take the difference away from the time played.
    SetClock("2023-01-01 00:00");
    User().SaveTotalTime();
    EXPECT_EQ(User().TotalTime(), TimeSpan::FromMinutes(20));
}
