/*
 * Checks the rules by which a player's possessions change: currencies, records, cool-downs,
 * attendance, shop limits, awards and reward pools. The tests of the fixture act on the managers'
 * single instances and then read the manager or the preferences. Restart loads the managers from
 * the store again, so what is read after it was really saved. Time passes only where a test moves
 * the clock. The test of the reward pool needs no player and parses rows directly.
 */
#include <gmock/gmock.h>

#include <limits>

#include "player/AttendanceManager.h"
#include "player/Award.h"
#include "player/DestoryTimeStorageManager.h"
#include "player/RecordManager.h"
#include "player/Wealth.h"
#include "player/rewards/RewardPoolTable.h"
#include "player/shop/ShopStorageManager.h"
#include "player/shop/ShopTable.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

class Economy : public PlayerFixture {};

TEST_F(Economy, SpendingNeedsTheWholePriceAndNotifiesOnlyOnChange) {
    Wealth& wealth = Wealth::Instance();
    std::vector<int64_t> seen;
    wealth.ChangeGold.Add([&] { seen.push_back(wealth.Gold()); });
    // A new player owns 5000, so 5001 is refused as a whole: nothing is spent, the listener is not
    // called and no key is written.
    EXPECT_FALSE(wealth.UseGold(5001));
    EXPECT_FALSE(Prefs::HasKey(Config::SAVE_GOLD_KEY));
    EXPECT_TRUE(wealth.UseGold(5000));
    EXPECT_THAT(seen, ElementsAre(0));
    EXPECT_EQ(Prefs::GetString(Config::SAVE_GOLD_KEY), "0");
    // The listener refers to locals of this test, while the Wealth instance outlives it, so it has
    // to be removed before the test ends.
    wealth.ChangeGold.Clear();

    wealth.AddDiamond(4);
    wealth.AddTicket(1);
    EXPECT_FALSE(wealth.UseDiamond(5));
    EXPECT_TRUE(wealth.Use(WealthType::Dia, 3));
    // The kinds of ticket are kept apart: the one that AddTicket gave does not pay here, and
    // UseTicket still finds it on the next line.
    EXPECT_FALSE(wealth.Use(WealthType::VipGachaTicket, 1));
    EXPECT_TRUE(wealth.UseTicket(1));
    Restart();
    EXPECT_EQ(wealth.Diamond(), 1);
    EXPECT_EQ(wealth.VipGachaTicket(), 0);

    // One is added first so that the next sum would pass the largest value by one. It stays at the
    // largest value and does not turn negative.
    wealth.AddGold(1);
    wealth.AddGold(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(wealth.Gold(), std::numeric_limits<int64_t>::max());
}

TEST_F(Economy, ABestIsNeverLowered) {
    RecordManager& records = RecordManager::Instance();
    records.Set(RecordType::PropertyPoint, 50);
    records.Set(RecordType::PropertyPoint, 10);
    EXPECT_EQ(records.Get(RecordType::PropertyPoint), 50);
}

TEST_F(Economy, ACoolDownEndsStrictlyAfterItsTime) {
    DestoryTimeStorageManager& coolDowns = DestoryTimeStorageManager::Instance();
    EXPECT_TRUE(coolDowns.ValidAD(1));
    coolDowns.WatchAd(1, 3600);
    // The hour ends at exactly 13:00:00. That second still belongs to it, and the next one is
    // free.
    SetClock("2024-01-03 13:00:00");
    EXPECT_FALSE(coolDowns.ValidAD(1));
    SetClock("2024-01-03 13:00:01");
    EXPECT_TRUE(coolDowns.ValidAD(1));
}

TEST_F(Economy, AttendanceCyclesAndStartsOverAfterAMissedDayEvenWithoutAReload) {
    AttendanceManager& attendance = AttendanceManager::Instance();
    for (int day = 0; day < 10; ++day) {
        EXPECT_TRUE(attendance.Valid());
        // The cycle has seven days. On the seventh the number goes from 6 to 7 with the reward,
        // and only the next day opens at 0 again.
        EXPECT_EQ(attendance.ContinousDayNum(), day % 7);
        attendance.OnReward();
        EXPECT_FALSE(attendance.Valid());
        EXPECT_EQ(attendance.ContinousDayNum(), day % 7 + 1);
        WallClock::Set(WallClock::Today().AddDays(1));
    }
    Restart();
    // The tenth reward was given on day 9, and 9 % 7 + 1 makes 3. The clock already stands on the
    // day after, which still continues the row.
    EXPECT_EQ(attendance.ContinousDayNum(), 3);
    // One more day without a reward breaks the row, and the number has to notice this with no
    // Restart in between.
    WallClock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(attendance.ContinousDayNum(), 0);
    attendance.OnReward();
    EXPECT_EQ(Prefs::GetInt(Config::SAVE_ATTENDANCE_INDEX_KEY), 1);
}

TEST_F(Economy, ShopLimitsHoldForTheDayOrForEver) {
    ShopStorageManager& shop = ShopStorageManager::Instance();
    struct Case {
        PurchaseLimitType limit;
        int today;
        int tomorrow;
    };
    ShopData offer;
    offer.PurchaseLimitValue = 2;
    const auto buyUpToFive = [&] {
        int bought = 0;
        for (int i = 0; i < 5; ++i) {
            bought += shop.Valid(&offer);
            // Purchase is called even where Valid has just refused. The stored count checked below
            // stays at the limit of 2, so a refused purchase is not counted.
            shop.Purchase(&offer);
        }
        return bought;
    };
    for (const Case& test : {Case{PurchaseLimitType::Day, 2, 2}, Case{PurchaseLimitType::Account, 2, 0},
                             Case{PurchaseLimitType::None, 5, 5}}) {
        // A new id for each case keeps the purchases of the earlier ones out of its count.
        ++offer.id;
        offer.PurchaseLimitType = test.limit;
        SetClock("2024-01-03 23:59:59");
        EXPECT_EQ(buyUpToFive(), test.today);
        // One second later but another day, which is all that a daily limit asks for. An account
        // limit still has its two purchases and sells nothing more.
        SetClock("2024-01-04 00:00");
        Restart();
        EXPECT_EQ(shop.Get(&offer)->count, test.limit == PurchaseLimitType::Day ? 0 : test.today);
        EXPECT_EQ(buyUpToFive(), test.tomorrow);
    }
    EXPECT_FALSE(shop.Valid(nullptr));
}

TEST_F(Economy, AnAwardReadsOnlyOneAsSetAndPaysItsDiamonds) {
    // The stored 2 is neither 0 nor 1 and is read as not set, and the missing IsComplete is read
    // as not set too. A missing IsReward throws, as the end of the test shows.
    Award award(Json::Parse(R"({"ID":3,"IsReward":2})"));
    EXPECT_FALSE(award.IsComplete || award.IsReward());
    award.IsComplete = true;
    award.OnReward();
    EXPECT_EQ(Wealth::Instance().Diamond(), AwardTable::GetData(3)->RewardDiaValue);
    EXPECT_EQ(award.getSaveData().Dump(), R"({"ID":3,"IsReward":1,"IsComplete":1})");
    EXPECT_THROW(Award(Json::Parse(R"({"ID":3})")), JsonError);
}

TEST(RewardPoolData, ReadsLenientNumbersButStrictNamesAndRates) {
    const auto read = [](std::string_view row) {
        RewardPoolData pool;
        pool.Init(JSONObject(row));
        return pool;
    };
    // Names are read in either case. The values and rates are given here as plain numbers instead
    // of texts separated by slashes, and count as empty lists.
    const RewardPoolData pool = read(
        R"({"RewardProvideType":"","RewardTypes":"gold/DIAMOND/None","RewardIDs":"1/x/3","RewardValues":5,"RewardRates":1})");
    EXPECT_EQ(pool.rewardProvideType, RewardProvideType::Random);
    EXPECT_THAT(pool.RewardIDs, ElementsAre(1, 0, 3));
    EXPECT_THAT(pool.RewardRates, ElementsAre());
    // The id is 0 because "x" is no number, and the value is 0 because the list of values is
    // empty.
    EXPECT_EQ(pool.Entry(1), (RewardResult{RewardType::Diamond, 0, 0}));
    EXPECT_THROW(read(R"({"RewardTypes":"Gold//Gold"})"), std::invalid_argument);
    EXPECT_THROW(read(R"({"RewardTypes":"Gold","RewardRates":"0.5/x"})"), std::invalid_argument);
}
