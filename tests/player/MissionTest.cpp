/*
 * Checks the missions of the day and the week, and the timed missions that a player takes on one
 * at a time. The tests report progress by type, claim rewards and move the clock, then read the
 * mission or the preferences, often after a Restart that loads them from the store. WaitFor and
 * Finish bring a daily mission into the wanted state, and Start does so for a timed one. A timed
 * mission has to be activated before progress counts, and what is drawn at random is drawn often
 * enough to show its whole range.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "player/Wealth.h"
#include "player/missions/MissionManager.h"
#include "player/rewards/RewardPoolTable.h"
#include "tests/support/PlayerFixture.h"
#include "world/streets/StreetManager.h"

namespace {

class Missions : public PlayerFixture {
protected:
    static MissionManager& Manager() { return MissionManager::Instance(); }

    // Lets days pass until a mission of that type is drawn.
    static Mission& WaitFor(MissionType type) {
        // The clock advances only after a day's list has been searched, so a type that is already
        // drawn costs no day. The loop has no other end, so the type must be one that daily
        // missions have.
        for (;; WallClock::Advance(TimeSpan::FromDays(1))) {
            for (Mission* mission : Manager().DayMissions()) {
                if (mission->GetMissionType() == type) return *mission;
            }
        }
    }

    static void Finish(Mission& mission) {
        // Adds the whole goal whatever was there before, so the goal is reached in any case. The
        // mission must belong to today's list, since progress is handed out by type.
        Manager().AddValue(mission.GetMissionType(), mission.MaxValue());
        Manager().OnCompleteMission(&mission);
    }

    // The first weekly mission counts the daily missions that were claimed.
    static int WeekProgress() { return Manager().WeekMissions().front()->GetValue(); }
};

class TimeMissions : public PlayerFixture {
protected:
    // Looked up at each call, because the selected mission changes when one ends.
    static TimeMission& Selected() { return *User().GetTimeMission(); }

    static void Start(int id) {
        // Four is the number reached once the three introductions are over. With it the stored id
        // below is taken, and no introduction comes first.
        Prefs::SetInt(Config::TIMEMISSION_FIRST_ID, 4);
        Prefs::SetInt(Config::SAVE_SELECT_TIMEMISSION_ID, id);
        // The two keys are read only on loading, so the restart has to stand between writing them
        // and activating the mission.
        Restart();
        User().ActiveTimemission();
    }
};

}  // namespace

TEST_F(Missions, TheDrawTakesThreeEarlyAndTwoLateMissions) {
    std::set<int> seen;
    for (int day = 0; day < 50; ++day) {
        const std::vector<int> draw = VLUser::GetRandomDayindexValue();
        using testing::Ge, testing::Lt;
        // Indexes 0 to 4 are the early ones and 5 to 9 the late ones. The order matters, three
        // early before two late, and the set below shows that none is drawn twice.
        EXPECT_THAT(draw, testing::ElementsAre(Lt(5), Lt(5), Lt(5), Ge(5), Ge(5)));
        EXPECT_EQ(std::set(draw.begin(), draw.end()).size(), 5u);
        seen.insert(draw.begin(), draw.end());
    }
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(Missions, ProgressStopsAtTheGoalAndNeverWraps) {
    Mission& mission = WaitFor(MissionType::GetGold);
    std::vector<MissionType> changes;
    MissionManager::OnChangeMission.Add([&](MissionType type) { changes.push_back(type); });
    Manager().AddValue(MissionType::GetGold, 3);
    Manager().AddValue(MissionType::GetGold, 4);
    EXPECT_EQ(mission.GetValue(), 7);
    EXPECT_FALSE(Manager().IsValidReward());
    EXPECT_THAT(changes, testing::ElementsAre(MissionType::GetGold, MissionType::GetGold));
    // The event is static and its listener refers to a local vector, so it must be cleared before
    // the test ends.
    MissionManager::OnChangeMission.Clear();

    // The mission stands at 7, so this sum would pass the largest int. The value stays at that
    // int, and the negative amount after it takes nothing away.
    Manager().AddValue(MissionType::GetGold, std::numeric_limits<int>::max());
    Manager().AddValue(MissionType::GetGold, -1);
    EXPECT_EQ(mission.GetValue(), std::numeric_limits<int>::max());
    EXPECT_TRUE(Manager().IsValidReward_Day());
    EXPECT_FALSE(Manager().IsValidReward_Week());
}

TEST_F(Missions, AClaimPaysOnceAndCountsForTheWeek) {
    Mission& mission = WaitFor(MissionType::GuestAttract);
    const RewardResult reward = RewardPoolTable::GetData(mission.Data()->RewardPoolID)->Entry(0);
    // The payment is checked by counting diamonds, which says nothing if the pool pays something
    // else.
    ASSERT_EQ(reward.RewardType, RewardType::Diamond);
    Manager().OnCompleteMission(&mission);
    EXPECT_FALSE(mission.IsComplete);

    Finish(mission);
    // The second claim must find the mission complete and pay nothing, so the diamonds below equal
    // one reward.
    Manager().OnCompleteMission(&mission);
    Restart();
    EXPECT_EQ(Wealth::Instance().Diamond(), reward.Value);
    // No day has passed since the mission was found, so WaitFor returns the same day's mission as
    // loaded from the store.
    EXPECT_TRUE(WaitFor(MissionType::GuestAttract).IsComplete);
    EXPECT_EQ(WeekProgress(), 1);
}

TEST_F(Missions, OnlyAClaimedMissionComesBackHarder) {
    Mission& mission = WaitFor(MissionType::GuestAttract);
    const int firstGoal = mission.MaxValue();
    // The goal is reached but not claimed, so the next draw of this type asks for the same again.
    Manager().AddValue(MissionType::GuestAttract, firstGoal);
    WallClock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(WaitFor(MissionType::GuestAttract).MaxValue(), firstGoal);

    Finish(mission);
    WallClock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(WaitFor(MissionType::GuestAttract).MaxValue(), firstGoal + mission.Data()->InCreaseGoal);
    EXPECT_EQ(mission.GetValue(), 0);
    EXPECT_FALSE(mission.IsComplete);

    // At this level the goal computed from the increases would be far too large, or overflow. It
    // is held at the row's MaxGoal.
    mission.Level = std::numeric_limits<int>::max();
    EXPECT_EQ(mission.MaxValue(), mission.Data()->MaxGoal);
}

TEST_F(Missions, MidnightDrawsAnewButAClockSetBackDoesNot) {
    const auto progress = [] {
        int sum = 0;
        for (const Mission* mission : Manager().DayMissions()) sum += mission->GetValue();
        return sum;
    };
    Manager().AddValue(Manager().DayMissions().front()->GetMissionType(), 1);
    // The last second of the day, a clock two days back and the first second of the same day: none
    // of them is a later day, so the one point of progress stays.
    for (const char* time : {"2024-01-03 23:59:59", "2024-01-01 08:00", "2024-01-03 00:00"}) {
        SetClock(time);
        Restart();
        EXPECT_EQ(progress(), 1) << time;
    }
    SetClock("2024-01-04 00:00");
    // Asking for the missions is enough to draw the new day's, with no Restart after the clock has
    // moved.
    EXPECT_EQ(progress(), 0);
    EXPECT_EQ(Prefs::GetString(Config::SAVE_DAYMISSION_DATE), "01/04/2024 00:00:00");
}

TEST_F(Missions, TheWeekStartsOverOnlyAtTheFirstCheckOfAMonday) {
    // Each visit adds one, so the expected number counts the visits since the week last started.
    // The third is on a Monday, but one that lies before the Tuesday already seen, and the last is
    // the second check of the same Monday.
    const std::pair<const char*, int> visits[] = {
        {"2024-01-07 23:59", 1},  // Sunday
        {"2024-01-09 12:00", 2},  // Tuesday, the Monday missed
        {"2024-01-08 12:00", 3},  // set back to that Monday
        {"2024-01-15 00:00", 1},  // the next Monday
        {"2024-01-15 18:00", 2},
    };
    for (const auto& [time, expected] : visits) {
        SetClock(time);
        Restart();
        Manager().AddValue(MissionType::DaylyMissionCount, 1);
        EXPECT_EQ(WeekProgress(), expected) << time;
    }
}

TEST_F(Missions, ARowThatTheSaveLacksIsAppended) {
    Prefs::SetString(Config::SAVE_WEEK_MISSION_KEY, R"([{"ID":12,"Value":4,"Level":2,"IsComplete":0}])");
    Restart();
    ASSERT_EQ(Manager().WeekMissions().size(), MissionTable::GetWeekDatas().size());
    EXPECT_EQ(WeekProgress(), 4);
    // The stored row 12 keeps its place at the front, and row 11, which the save lacks, comes
    // after it. WeekProgress reads the front and therefore finds the stored 4.
    EXPECT_EQ(Manager().WeekMissions()[1]->Data()->id, 11);
}

TEST_F(TimeMissions, ThreeIntroductionsComeFirstAndEachCountsItsOwn) {
    int id = 101;
    for (const auto counted :
         {TimeMissionType::GuestEntranceCount, TimeMissionType::UpgradeBuilding, TimeMissionType::GetGoldCount}) {
        ASSERT_EQ(Selected().ID(), id++);
        User().SetTimeMissionValue(counted, 1);
        EXPECT_EQ(Selected().Value(), 0) << "It has not started";
        User().ActiveTimemission();
        for (int type = 1; type < EnumCount<TimeMissionType>(); ++type) {
            // Each type is reported with its own number as the amount. If only the wanted type
            // counts, the value equals that type's number.
            User().SetTimeMissionValue(static_cast<TimeMissionType>(type), type);
        }
        EXPECT_EQ(Selected().Value(), static_cast<int>(counted));
        // Moves on to the next introduction before the current mission is dropped, so that the
        // next one selected has the next id: 101, 102, 103.
        User().SetFirstTimemission();
        User().DeActiveTimemission();
    }
    std::set<int> drawn;
    // After the introductions the choice is random among the seven regular missions. The counter
    // of introductions stays at 4, however often it is asked to move on.
    for (int i = 0; i < 100; ++i) {
        drawn.insert(Selected().ID());
        User().SetFirstTimemission();
        User().ChangeNewTimeMission();
    }
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(Prefs::GetInt(Config::TIMEMISSION_FIRST_ID), 4);
}

TEST_F(TimeMissions, AClaimRaisesTheGoalAndAFailureDoesNot) {
    Start(2);
    const int firstGoal = Selected().MaxValue();
    // Dropped without a claim, which counts as a failure and leaves the goal as it was.
    User().DeActiveTimemission();
    Start(2);
    EXPECT_EQ(Selected().MaxValue(), firstGoal);

    // The first amount is taken whole, 5 beyond the goal. Once the goal is reached, the further 1
    // is ignored.
    User().SetTimeMissionValue(TimeMissionType::GetGoldCount, firstGoal + 5);
    User().SetTimeMissionValue(TimeMissionType::GetGoldCount, 1);
    EXPECT_EQ(Selected().Value(), firstGoal + 5);
    Selected().OnReward();
    EXPECT_TRUE(Selected().IsReward() && !Selected().IsComplete() && User().IsCheckNewTimeMission());
    User().ChangeNewTimeMission();
    Start(2);
    EXPECT_EQ(Selected().MaxValue(), firstGoal + Selected().Data()->IncreaseGoal);
    EXPECT_EQ(Selected().Value(), 0);
}

TEST_F(TimeMissions, AClaimPaysThePool) {
    Start(1);
    Selected().OnReward();
    EXPECT_EQ(Wealth::Instance().Diamond(), RewardPoolTable::GetData(Selected().Data()->RewardPoolID)->Entry(0).Value);
}

TEST_F(TimeMissions, TimeStandsStillWhileTheGameIsClosed) {
    Start(7);
    const TimeSpan left = TimeSpan::FromSeconds(90);
    // Lets the mission run until exactly 90 seconds are left, whatever its full time is.
    WallClock::Advance(Selected().Time() - left);
    User().SavePauseTimeMission();
    WallClock::Advance(TimeSpan::FromHours(1));
    // The second call comes an hour after the first, with the game closed in between, and must not
    // take that hour from the mission.
    User().SavePauseTimeMission();
    Restart();
    EXPECT_TRUE(User().IsActiveTimeMission());
    EXPECT_EQ(Selected().Time(), left);
}

TEST_F(TimeMissions, AReloadOfTheSceneKeepsTheTimeLeft) {
    Start(7);
    const TimeSpan left = TimeSpan::FromSeconds(90);
    WallClock::Advance(Selected().Time() - left);
    User().LoadDatas();
    EXPECT_EQ(Selected().Time(), left);
}

TEST_F(TimeMissions, AGuestMissionAsksForATypeThatTheStreetFavours) {
    const auto& favoured = StreetManager::Instance().GetStreetBuildType();
    // Finds a row that asks for a building type which the current street does not favour. Rows
    // with a negative TargetID ask for no type.
    const TimeMissionData* other = TimeMissionTable::Find([&](const TimeMissionData& row) {
        return row.TargetID >= 0 && std::ranges::count(favoured, static_cast<BuildingType>(row.TargetID)) == 0;
    });
    Start(other->id);
    const auto target = static_cast<BuildingType>(Selected().Data()->TargetID);
    EXPECT_THAT(favoured, testing::Contains(target));

    // The amounts 1, 2 and 4 have a different sum in every combination, so a value of 4 proves
    // that only the guests of the chosen type counted.
    User().SetTimeMissionGuest(static_cast<BuildingType>(other->TargetID), 1);
    User().SetTimeMissionValue(TimeMissionType::GuestAttractCount, 2);
    User().SetTimeMissionGuest(target, 4);
    EXPECT_EQ(Selected().Value(), 4);
}

TEST_F(TimeMissions, TheTapGoalIsDrawnFromTheBandOfTheStreet) {
    TimeMissionData row;
    row.Type = TimeMissionType::TouchCount;
    row.DefualtGoal = 10;
    row.IncreaseGoal = -1;
    row.MaxGoal = 24;
    const auto goals = [&] {
        std::set<int> drawn;
        // A new mission for each draw, so that none can keep the goal of an earlier one.
        for (int i = 0; i < 300; ++i) drawn.insert(TimeMission(&row).GetRandomValue());
        return drawn;
    };
    // Of the 15 goals from 10 to 24 the first street uses the lowest three, and street 7 the
    // highest three.
    EXPECT_THAT(goals(), testing::ElementsAre(10, 11, 12));
    ASSERT_TRUE(StreetManager::Instance().MoveStreet(7));
    EXPECT_THAT(goals(), testing::ElementsAre(22, 23, 24));
    row.Type = TimeMissionType::UpgradeBuilding;
    // The bands belong to the taps alone. Another type draws from the whole range, and 10 to 24
    // makes 15 goals.
    EXPECT_EQ(goals().size(), 15u);
}
