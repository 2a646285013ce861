/*
 * Checks two jobs of VLUtil: granting reward pools, and writing and restoring the backup of a
 * save. The reward tests compare both the returned list and the player's balances. The backup
 * tests take a real backup, change single members and load it again, then look at the preferences
 * and, after a Restart or LoadDatas, at what the game's managers read from them. A backup is taken
 * whole or not at all: a refused text must leave each preference as it was.
 */
#include "foundation/VLUtil.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/base/Json.h"
#include "engine/base/Time.h"
#include "foundation/PrefsManager.h"
#include "platform/devices/WindowPlace.h"
#include "player/DestoryTimeStorageManager.h"
#include "player/Wealth.h"
#include "player/rewards/RewardPoolTable.h"
#include "tests/support/PlayerFixture.h"
#include "world/buildings/BuildingManager.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/streets/StreetManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum RewardType;

namespace {

class Rewards : public PlayerFixture {};
class Backup : public PlayerFixture {};

// The IDs are sized to the types and stay 0, which is why the expected results carry 0 as their
// ID.
RewardPoolData Pool(RewardProvideType way, std::vector<RewardType> types, std::vector<int> values,
                    std::vector<float> rates = {}) {
    RewardPoolData pool;
    pool.rewardProvideType = way;
    pool.RewardIDs.resize(types.size());
    pool.RewardTypes = std::move(types);
    pool.RewardValues = std::move(values);
    pool.RewardRates = std::move(rates);
    return pool;
}

// A backup of the present save with one member changed; null stands for a missing one.
std::string BackupWith(std::string_view name, const Json& value) {
    Json::Map members = Json::Parse(VLUtil::GetDataBackUp()).AsMap();
    // The changed member goes to the end, so these texts also rely on a restore that does not
    // depend on the order of members.
    std::erase_if(members, [name](const Json::Member& member) { return member.name == name; });
    if (!value.IsNull()) members.push_back({std::string(name), value});
    return Json(members).Dump();
}

// What the preference getters give for a key that was never set, by the member's JSON type.
Json GettersDefault(const Json& value) {
    if (value.IsString()) return "";
    // The split matters because a whole-number member refuses a value written with a fraction,
    // such as 1.0 for the rebirth count.
    return value.IsInteger() ? Json(0) : Json(0.0);
}

// The game's backup as a writer that reads each key with the getters writes it, with their defaults for these members.
std::string WrittenWithTheGettersDefaults(const std::vector<std::string_view>& neverSet) {
    Json::Map members = Json::Parse(VLUtil::GetDataBackUp()).AsMap();
    for (Json::Member& member : members) {
        if (std::ranges::count(neverSet, member.name) > 0) member.value = GettersDefault(member.value);
    }
    return Json(members).Dump();
}

}  // namespace

TEST_F(Rewards, ANormalPoolGrantsEveryEntryAndMergesTheResults) {
    const auto pool = Pool(RewardProvideType::Normal, {Gold, None, Diamond, Gold}, {100, 1, 3, 50});
    // Both gold entries meet at the place of the first, 100 + 50, and None leaves no trace. The
    // player starts with 5000 gold, hence 5150 below.
    EXPECT_THAT(VLUtil::ReceiveRewardPool(&pool), ElementsAre(RewardResult{Gold, 0, 150}, RewardResult{Diamond, 0, 3}));
    EXPECT_EQ(Wealth::Instance().Gold(), 5150);
    EXPECT_EQ(Wealth::Instance().Diamond(), 3);
    EXPECT_THAT(VLUtil::ReceiveRewardPool(nullptr), IsEmpty());
}

TEST_F(Rewards, ARandomPoolDrawsOneEntryOrNothing) {
    // Gold has rate 0 and cannot be drawn, which makes the result certain. The 3 passed below
    // multiplies the amount: 2 * 3 = 6.
    auto pool = Pool(RewardProvideType::Random, {Gold, RareGachaTicket}, {100, 2}, {0, 2});
    EXPECT_THAT(VLUtil::ReceiveRewardPool(&pool, 3), ElementsAre(RewardResult{RareGachaTicket, 0, 6}));
    EXPECT_EQ(Wealth::Instance().VipGachaTicket(), 6);
    pool.RewardRates = {0, 0};
    EXPECT_THAT(VLUtil::ReceiveRewardPool(&pool), IsEmpty());
}

TEST_F(Rewards, AUnifiedPoolSplitsItsWholeTotal) {
    // Only the first value sets the total, 45 * 2 + 10 = 100, and the 999 is ignored. The split is
    // random, so it is tried many times; the parts must add up exactly, with nothing lost to
    // rounding.
    const auto pool = Pool(RewardProvideType::UnifiedRandom, {Gold, Diamond}, {45, 999}, {0.5f, 0.5f});
    for (int i = 0; i < 50; ++i) {
        const auto parts = VLUtil::ReceiveRewardPool(&pool, 2, 10);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_NEAR(parts[0].Value, 50, 10);
        EXPECT_EQ(parts[0].Value + parts[1].Value, 100);
    }
}

TEST_F(Rewards, MergedAmountsSaturateButAreGrantedInFull) {
    const auto pool = Pool(RewardProvideType::Normal, {TotalGoldLevel, TotalGoldLevel}, {INT32_MAX, INT32_MAX});
    EXPECT_THAT(VLUtil::ReceiveRewardPool(&pool), ElementsAre(RewardResult{TotalGoldLevel, 0, INT32_MAX}));
    // The result holds an int and stops at its maximum, while the player gets both entries in
    // full. The sum needs 64 bits, so the factor 2 is an int64_t.
    EXPECT_EQ(Wealth::Instance().Gold(), 5000 + int64_t{2} * INT32_MAX * BuildingManager::Instance().GetTotalLevel());
}

TEST_F(Rewards, EachMachineDrawsItsOwnGrades) {
    // The draws are random, so one lucky draw proves little. Grade 3 can come from either machine.
    for (int i = 0; i < 100; ++i) {
        EXPECT_LE(VLUtil::BasicGacha()->Grade, 3);
        EXPECT_GE(VLUtil::RareGacha()->Grade, 3);
    }
    EXPECT_GT(LandScapeManager::Instance().LandScapes().size(), 10u);
}

TEST_F(Backup, RestoresTheSameStateAndKeepsOnlyTheCoolDownsAndTheWindow) {
    Wealth::Instance().AddDiamond(42);
    Prefs::SetFloat(Config::SAVE_REBIRTH_BUFF_VALUE, 0.1f);
    Prefs::SetString("SAVE_LANDSCAPE_GOLDPOP_1", "01/03/2024 11:00:00");
    const std::string text = VLUtil::GetDataBackUp();
    EXPECT_EQ(Json::Parse(text).AsMap().size(), 51u);
    EXPECT_TRUE(Json::Parse(text).Has("SAVE_SELECT_STREET_KEY"));
    // The float 0.1 must be written in its short form and not with the digits it gains as a
    // double. The text is compared again after the restore.
    EXPECT_THAT(text, testing::HasSubstr(R"("SAVE_REBIRTH_BUFF_VALUE":0.1,)"));

    // Everything changed from here on comes after the backup. The restore must undo the diamonds
    // and the music setting, but keep the ad's cool-down and the window's place.
    Wealth::Instance().AddDiamond(1000);
    PrefsManager::SetMusicOn(false);
    DestoryTimeStorageManager::Instance().WatchAd(1, 3600);
    const WindowPlace window{.frame = DesktopRect{{30, 40}, {300, 520}}, .maximised = true};
    window.Store();
    ASSERT_TRUE(VLUtil::LoadBackupData(text));
    EXPECT_EQ(VLUtil::GetDataBackUp(), text);
    // The backup calls this member SAVE_SELECT_STREET_KEY, but the preference has another name. A
    // change to either has to keep the pair together.
    EXPECT_TRUE(Prefs::HasKey("SAVE_SELECT_STAGE_KEY"));
    EXPECT_TRUE(PrefsManager::IsOnMusic());
    EXPECT_EQ(WindowPlace::Stored().frame, window.frame);
    EXPECT_TRUE(WindowPlace::Stored().maximised);

    // Balances are held in memory, so they are checked only after being read anew.
    Restart();
    EXPECT_EQ(Wealth::Instance().Diamond(), 42);
    EXPECT_FALSE(DestoryTimeStorageManager::Instance().ValidAD(1));
}

TEST_F(Backup, AbsentKeysMeanTheSameAfterARestore) {
    Prefs::DeleteAll();
    ASSERT_TRUE(VLUtil::LoadBackupData(VLUtil::GetDataBackUp()));
    Restart();
    EXPECT_EQ(Wealth::Instance().Gold(), 5000);
    EXPECT_EQ(User().QuitTime(), WallClock::Now());
    // The backup of an empty store carries the owner's default of 1, not the 0 that a plain getter
    // would give.
    EXPECT_EQ(Prefs::GetInt(Config::TIMEMISSION_FIRST_ID), 1);
    EXPECT_FALSE(User().IsInfinityAuto());
}

// A writer that reads a key never set with the preference getters writes 0 or the empty text, and the owner's own
// default stands for that.
TEST_F(Backup, AMemberAtItsGettersDefaultThatItsOwnerWouldNotTakeRestoresAsNeverSet) {
    // Restores each listed member at 0 or the empty text and expects its preference to be absent,
    // not stored as 0. The owner then applies its own default, such as 5000 gold. The diamonds and
    // tickets added first make the checks for a balance of 0 mean something.
    Wealth::Instance().AddDiamond(42);
    Wealth::Instance().AddTicket(3);
    const struct {
        const char* member;
        Json value;
        const char* key;
        std::function<bool()> fresh;
    } members[] = {
        {"SAVE_GOLD_KEY", "", "SAVE_GOLD_KEY", [] { return Wealth::Instance().Gold() == 5000; }},
        {"SAVE_CASH_KEY", "", "SAVE_CASH_KEY", [] { return Wealth::Instance().Diamond() == 0; }},
        {"SAVE_HEART_KEY", "", "SAVE_HEART_KEY", [] { return Wealth::Instance().VipGachaTicket() == 0; }},
        {"SAVE_SELECT_STREET_KEY", 0, "SAVE_SELECT_STAGE_KEY",
         [] { return StreetManager::Instance().SelectStreet()->Id() == 1; }},
        {"TIMEMISSION_FIRST_ID", 0, "TIMEMISSION_FIRST_ID", [] { return User().GetTimeMission()->ID() == 101; }},
        {"SAVE_MYPROPERTY_RANK", 0, "SAVE_MYPROPERTY_RANK", [] { return User().MyRanking() == 8; }},
    };
    for (const auto& [member, value, key, fresh] : members) {
        SCOPED_TRACE(member);
        ASSERT_TRUE(VLUtil::LoadBackupData(BackupWith(member, value)));
        EXPECT_FALSE(Prefs::HasKey(key));
        // As the game scene reads the restore, in the process that held the old balances.
        User().LoadDatas();
        EXPECT_TRUE(fresh());
    }

    // One that the owner takes is restored as it stands.
    ASSERT_TRUE(VLUtil::LoadBackupData(BackupWith("SAVE_EFFECT_ENABLED_KEY", 0)));
    EXPECT_EQ(Prefs::GetInt(Config::SAVE_EFFECT_ENABLED_KEY, 1), 0);
}

TEST_F(Backup, ABackupWrittenWithTheGettersDefaultsRestores) {
    // From an empty store, every member at its getter's default.
    Prefs::DeleteAll();
    // Taken for its member names and JSON types; the values are replaced below.
    const Json::Map empty = Json::Parse(VLUtil::GetDataBackUp()).AsMap();
    Json::Map defaults;
    for (const Json::Member& member : empty) defaults.push_back({member.name, GettersDefault(member.value)});
    ASSERT_TRUE(VLUtil::LoadBackupData(Json(defaults).Dump()));
    Restart();
    EXPECT_EQ(Wealth::Instance().Gold(), 5000);
    EXPECT_EQ(StreetManager::Instance().SelectStreet()->Id(), 1);
    EXPECT_EQ(User().GetTimeMission()->ID(), 101);
    EXPECT_EQ(User().MyRanking(), 8);

    // From a played game whose balances, selected street, first time mission and rank were never set: it restores what
    // the game showed, and the next backup is the same.
    VLUtil::BasicGacha();
    User().AddGoldBuffTime(1200);
    User().PurChaseAutoTouch();
    User().SetBuffValue(1);
    // Without these keys the restart makes each owner fall back on its default, which the next
    // backup then writes out. That backup is the state the restore has to reproduce.
    for (const char* key : {"SAVE_GOLD_KEY", "SAVE_CASH_KEY", "SAVE_HEART_KEY", "SAVE_SELECT_STAGE_KEY",
                            "TIMEMISSION_FIRST_ID", "SAVE_MYPROPERTY_RANK"}) {
        Prefs::DeleteKey(key);
    }
    Restart();
    const std::string shown = VLUtil::GetDataBackUp();
    ASSERT_TRUE(VLUtil::LoadBackupData(
        WrittenWithTheGettersDefaults({"SAVE_GOLD_KEY", "SAVE_CASH_KEY", "SAVE_HEART_KEY", "SAVE_SELECT_STREET_KEY",
                                       "TIMEMISSION_FIRST_ID", "SAVE_MYPROPERTY_RANK"})));
    Restart();
    EXPECT_EQ(VLUtil::GetDataBackUp(), shown);

    // The smallest case: the game's own upload, with the first time mission as the getter reads it when never set.
    EXPECT_TRUE(VLUtil::LoadBackupData(BackupWith("TIMEMISSION_FIRST_ID", 0)));
}

TEST_F(Backup, ADamagedRebirthBonusDoesNotSpoilLaterBackups) {
    // JSON has no way to write infinity, so the backup must put something in its place that a
    // restore accepts.
    Prefs::SetFloat(Config::SAVE_REBIRTH_BUFF_VALUE, std::numeric_limits<float>::infinity());
    Restart();
    EXPECT_TRUE(VLUtil::LoadBackupData(VLUtil::GetDataBackUp()));
}

TEST_F(Backup, TheOldGameIsNotSavedOverARestore) {
    VLUtil::GetRewardValue(GoldPerSec, 0, 60);
    ASSERT_TRUE(VLUtil::LoadBackupData(BackupWith("SAVE_TOTALTIME_KEY", "3.00:00:00")));
    Prefs::SetString(Config::SAVE_RECORD_KEY, R"({"Revenue":77})");
    // Taken after the record was planted, so a late write of the old game's record would show as a
    // difference. The clock then moves on, so that saving the time would store a new value.
    const PrefMap restored = Prefs::All();
    SetClock("2024-01-03 13:00");
    User().SaveQuitTime();
    User().SaveTotalTime();
    User().SaveGuestSatisFaction();
    User().SaveAutoTouchTime(12);
    // The same call ran before the restore, so figures the old game still holds in memory get a
    // chance to reach the store.
    VLUtil::GetRewardValue(GoldPerSec, 0, 60);
    EXPECT_EQ(Prefs::All(), restored);
}

TEST_F(Backup, ARefusedTextChangesNothing) {
    const PrefMap before = Prefs::All();
    // In turn: no object, a text cut short, a missing member, a number where text belongs, a
    // fraction for a whole number, and a cool-down that is not text.
    for (const std::string& text : {std::string("[]"), VLUtil::GetDataBackUp().substr(0, 500),
                                    BackupWith("SAVE_STREET_7th_REWARD", {}), BackupWith("SAVE_GOLD_KEY", 5000),
                                    BackupWith("SAVE_REBIRTH_COUNT", 1.0), BackupWith("SAVE_LANDSCAPE_GOLDPOP_0", 1)}) {
        EXPECT_FALSE(VLUtil::LoadBackupData(text));
    }
    EXPECT_EQ(Prefs::All(), before);
    // A refusal must also leave the game running at its normal pace.
    EXPECT_EQ(Time::Scale(), 1);
}

// Values of the right JSON type that the game would not read as they stand.
TEST_F(Backup, AValueItsOwnerCannotReadRefusesTheWholeTextAndSaysWhy) {
    const std::string building = R"([{"ID":99999,"SlotIndex":0,"UniqueKey":1,"Direction":"Bottom"}])";
    const std::string padding(2 << 20, 'x');
    // Each entry damages one member of a good backup. The street (1 << 32) + 3 would turn into the
    // valid street 3 if it were cut to 32 bits before the check, and 1e300 is a fine double but
    // too large for a float.
    const std::vector<std::pair<std::string, Json>> damages = {
        {"SAVE_GOLD_KEY", "-1000"},
        {"SAVE_GOLD_KEY", "lots"},
        {"SAVE_CASH_KEY", "123456789012345678901234567890"},
        {"SAVE_SELECT_STREET_KEY", (int64_t{1} << 32) + 3},
        {"SAVE_SELECT_STREET_KEY", 99},
        {"SAVE_REBIRTH_COUNT", -1},
        {"SAVE_REBIRTH_BUFF_VALUE", 1e300},
        {"SAVE_REBIRTH_BUFF_VALUE", -0.5},
        {"SAVE_UNIQUE_KEY", -1},
        {"SAVE_UNIQUE_KEY", int64_t{1} << 31},
        {"TIMEMISSION_FIRST_ID", 5},
        {"SAVE_MYPROPERTY_RANK", 9999},
        {"SAVE_EFFECT_ENABLED_KEY", 7},
        {"SAVE_AUTO_TOUCH_INFINITY_KEY", 2147483647},
        {"SAVE_QUIT_TIME_KEY", "yesterday"},
        {"SAVE_TOTALTIME_KEY", "long"},
        {"SAVE_BUILDING_SLOT_KEY", "3/x"},
        {"SAVE_STREET_BUILDING_KEY", building},
        {"SAVE_STREET_BUILDING_KEY", R"([{"ID":3,"SlotIndex":0,"UniqueKey":1,"GoldLevel":100,"mGradeLevel":1}])"},
        {"SAVE_LANDSCAPE_KEY", R"([{"ID":11,"EnchantLevel":2,"LandSlotIndex":0,"CurrentCount":-1}])"},
        {"SAVE_STREET_KEY", "[{"},
        {"SAVE_RECORD_KEY", R"({"Revenue":"much"})"},
        {"SAVE_SHOP_STORAGE_KEY", R"([{"ID":1,"Time":5,"Count":1}])"},
        {"SAVE_LANDSCAPE_GOLDPOP_2", "soon"},
        {"PURCASE_ITEM_NAME", padding},
        {"PURCASE_ITEM_NAME", std::string(900 << 10, 'x')},
        {"SAVE_BUILDING_DIASLOT_KEY", std::string(300, 'x')},
    };
    const PrefMap before = Prefs::All();
    for (const auto& [member, value] : damages) {
        // The value is cut to 40 characters, or the padded entries would flood the trace.
        SCOPED_TRACE(member + " " + value.Dump().substr(0, 40));
        // Captured anew for each entry, so the message of an earlier refusal cannot satisfy the
        // checks below.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(VLUtil::LoadBackupData(BackupWith(member, value)));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr("The backup is refused"));
        // A text refused for its size may speak of bytes without naming the member.
        EXPECT_THAT(log, testing::AnyOf(testing::HasSubstr(member), testing::HasSubstr("bytes")));
    }
    EXPECT_EQ(Prefs::All(), before);
}

// The counterpart of the refusals above, close to the same limits: the largest int passes as the
// unique key where one more is refused, and 1e30 still fits a float. The rebirth bonus also takes
// a whole number such as 2, although the reverse, a fraction for a whole-number member, is
// refused.
TEST_F(Backup, ValuesThatPlayReachesAreRestored) {
    for (const auto& [member, value] : std::vector<std::pair<std::string, Json>>{
             {"SAVE_GOLD_KEY", "9223372036854775807"},
             {"SAVE_SELECT_STREET_KEY", 7},
             {"SAVE_SELECT_TIMEMISSION_ID", 0},
             {"SAVE_QUIT_TIME_KEY", "x"},
             {"SAVE_REBIRTH_BUFF_VALUE", 2},
             {"SAVE_STREET_BUILDING_KEY", R"([{"ID":3,"SlotIndex":0,"UniqueKey":1,"GoldLevel":18,"mGradeLevel":2}])"},
             {"SAVE_LANDSCAPE_KEY", R"([{"ID":11,"EnchantLevel":2,"LandSlotIndex":0,"CurrentCount":1}])"},
             {"SAVE_LANDSCAPE_KEY", R"([{"ID":11,"EnchantLevel":1,"LandSlotIndex":0,"CurrentCount":1700}])"},
             {"SAVE_LANDSCAPE_KEY", R"([{"ID":11,"EnchantLevel":2,"LandSlotIndex":0,"CurrentCount":2147483647}])"},
             {"SAVE_REBIRTH_BUFF_VALUE", 400'000},
             {"SAVE_REBIRTH_BUFF_VALUE", 1e30},
             {"SAVE_REBIRTH_COUNT", std::numeric_limits<int>::max()},
             {"SAVE_UNIQUE_KEY", std::numeric_limits<int>::max()},
             {"PURCASE_ITEM_NAME", "starter_package"},
             {"SAVE_AUTO_TOUCH_INFINITY_KEY", 10},
         }) {
        SCOPED_TRACE(member);
        EXPECT_TRUE(VLUtil::LoadBackupData(BackupWith(member, value)));
    }
}
