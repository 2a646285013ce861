/*
 * Checks the office, which fills with reward boxes as time passes and keeps the list of awards.
 * Boxes are made when CreateRewardBox is called, so BoxesAfter moves the clock and then calls it.
 * Awards give diamonds once, and earning them makes room for more boxes.
 */
#include "tests/support/WorldFixture.h"
#include "world/office/MyOfficeBoxAwardManager.h"

namespace {

class OfficeTest : public WorldFixture {
protected:
    // A quit time of now means that no time away is owed, so the tests start with an empty office.
    OfficeTest() { RestartWith(Config::SAVE_QUIT_TIME_KEY, WallClock::Now().ToString()); }

    static MyOfficeBoxAwardManager& Office() { return MyOfficeBoxAwardManager::Instance(); }
    static int BoxesAfter(double seconds) {
        WallClock::Advance(TimeSpan::FromSeconds(seconds));
        Office().CreateRewardBox();
        return Office().CurrentBoxCount();
    }
};

TEST_F(OfficeTest, ABoxComesEveryTenMinutesUntilTheOfficeIsFull) {
    int announced = 0;
    MyOfficeBoxAwardManager::OnCreateBox().Add([&] { ++announced; });
    EXPECT_EQ(BoxesAfter(599), 0);
    EXPECT_EQ(Office().RemainTime(), 1);
    EXPECT_EQ(BoxesAfter(901), 2);
    EXPECT_EQ(Office().RemainTime(), 600) << "the five spare minutes are dropped";
    // Four boxes would be due after 45 minutes, but there is room for one more.
    EXPECT_EQ(BoxesAfter(45 * 60), 3);
    EXPECT_EQ(BoxesAfter(45 * 60), 3);
    // One announcement for each call that added boxes, not one per box: two came at once, then
    // one, then none.
    EXPECT_EQ(announced, 2);

    Office().OnReward();
    EXPECT_EQ(BoxesAfter(100), 2) << "the clock stood still while the office was full";
    Office().OnReward();
    EXPECT_EQ(Office().RemainTime(), 500);
    EXPECT_EQ(Prefs::GetInt("SAVE_MYOFFICE_BOX_SAVE_KEY"), 1);
}

TEST_F(OfficeTest, AStreetReloadedWithoutAPausePaysNoBoxesForThePlaySince) {
    // Emptied first, as a full office would hide boxes paid by mistake.
    EXPECT_EQ(BoxesAfter(60 * 60), 3);
    while (Office().CurrentBoxCount() > 0) Office().OnReward();
    // As after a street move, whose reload finds the quit time of an hour ago.
    Restart();
    EXPECT_EQ(BoxesAfter(0), 0);
    EXPECT_EQ(BoxesAfter(600), 1);
}

TEST_F(OfficeTest, AStoredCountIsHeldWithinTheRoom) {
    // The text "2" is not read as a number and counts as 0.
    for (const auto& [stored, count] : std::vector<std::pair<PrefValue, int>>{{2, 2}, {50, 3}, {-1, 0}, {"2", 0}}) {
        RestartWith(Config::SAVE_MYOFFICE_BOX_COUNT_KEY, stored);
        EXPECT_EQ(Office().CurrentBoxCount(), count);
    }
}

TEST_F(OfficeTest, TheLastAwardComesWithTheLastButOne) {
    const auto& rows = AwardTable::Datas();
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        // There is room for three boxes at first and for one more with each award earned.
        EXPECT_EQ(Office().GetBoxCount(), 3 + static_cast<int>(i));
        Office().AwardAddValue(rows[i].Type, rows[i].TargetID);
    }
    Restart();
    // The loop left out the last row, yet its box is counted: earning all the others completes it.
    EXPECT_EQ(Office().GetBoxCount(), 3 + std::ssize(rows));
    EXPECT_FALSE(Office().IsStreetComplete(99));
}

TEST_F(OfficeTest, AnAwardPaysOnce) {
    Office().OnRewardAward(Office().AwardList().front());
    Restart();
    Office().OnRewardAward(Office().AwardList().front());
    EXPECT_EQ(Purse().Diamond(), AwardTable::Datas().front().RewardDiaValue);
}

TEST_F(OfficeTest, DamagedAwardsCanBeEarnedAgain) {
    RestartWith(Config::SAVE_AWARD_KEY, R"([{"ID":1},{"ID":99,"IsReward":0},{"ID":2,"IsReward":1,"IsComplete":1}])");
    // The list follows the table, whatever was stored: ID 99 is dropped and rows without an entry
    // are added.
    ASSERT_EQ(Office().AwardList().size(), AwardTable::Datas().size());
    EXPECT_EQ(Office().AwardList().back().Data()->Type, AwardType::AllAward);
    EXPECT_TRUE(Office().AwardList()[1].IsReward());
    ExpectItsBackupRestores();

    RestartWith(Config::SAVE_AWARD_KEY, R"([{"ID":1,"IsRe)");
    EXPECT_EQ(Office().AwardList().size(), AwardTable::Datas().size());
}

}  // namespace
