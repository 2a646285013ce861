/*
 * Collects due times for buildings and diamonds and checks what is scheduled when the game pauses.
 * Pausing turns them into at most one notification of each kind next to the daily reminder, and
 * resuming cancels them. Schedule reads the result as text and seconds from now, so its numbers
 * depend on the clock at the moment of the call.
 */
#include "foundation/PrefsManager.h"
#include "platform/online/LocalNotifications.h"
#include "services/NotificationManager.h"
#include "tests/support/PlayTest.h"
#include "ui/localisation/LangPack.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class Notifications : public PlayTest {
protected:
    static NotificationManager& Manager() { return NotificationManager::Instance(); }

    // Each body with the seconds until it is due.
    static std::vector<std::pair<std::string, double>> Schedule() {
        std::vector<std::pair<std::string, double>> schedule;
        for (const LocalNotification& notification : LocalNotifications::Scheduled()) {
            schedule.emplace_back(notification.body, (notification.at - WallClock::Now()).TotalSeconds());
        }
        return schedule;
    }

    // 24 hours are 86400 seconds, counted from the pause.
    static auto Reminder() { return Pair(LangPack::Get("LocalNotificationHour24"), 86400); }
};

TEST_F(Notifications, PausingSchedulesTheSoonestOfEachKindAndResumingCancels) {
    Start("Empty");
    // Bottom 1 and Top 1 are different entries, or the 900 would have replaced the 300. A time of
    // 0 is not scheduled, and the deleted 20 no longer counts, so 300 is the soonest.
    Manager().AddBuildingComplete(BuildingSlotLocateDir::Bottom, 1, 300);
    Manager().AddBuildingComplete(BuildingSlotLocateDir::Top, 1, 900);
    Manager().AddBuildingComplete(BuildingSlotLocateDir::Top, 2, 0);
    Manager().AddBuildingComplete(BuildingSlotLocateDir::Top, 3, 20);
    Manager().DeleteBuildingComplete(BuildingSlotLocateDir::Top, 3);
    Manager().AddDiaGain(0, 10);
    // Replaces the 10 given for the same index. The fraction is dropped, which makes it 59.
    Manager().AddDiaGain(0, 59.9f);

    EXPECT_THAT(Script("pause\nstate"), testing::HasSubstr(R"("at":"2031-03-05 09:55:00")"));
    EXPECT_THAT(Schedule(), ElementsAre(Reminder(), Pair(LangPack::Get("LocalNotification_Dia"), 59),
                                        Pair(LangPack::Get("LocalNotification_Building"), 300)));
    // After 60 seconds the one at 59 is due and the one at 300 is not. Taking it removes it, so a
    // second call finds none.
    Wait(60);
    EXPECT_EQ(LocalNotifications::TakeDue().size(), 1);
    EXPECT_THAT(LocalNotifications::TakeDue(), IsEmpty());
    Game().Resume();
    EXPECT_THAT(Schedule(), IsEmpty());
}

TEST_F(Notifications, TheGameSceneForgetsTheDueTimesOfTheStreetBefore) {
    LoadSave("young");
    // Set before EnterGame, whose scene must drop both; otherwise they would appear beside the
    // reminder.
    Manager().AddBuildingComplete(BuildingSlotLocateDir::Top, 9, 900);
    Manager().AddDiaGain(9, 900);
    EnterGame();
    Game().Pause();
    EXPECT_THAT(Schedule(), ElementsAre(Reminder()));
}

TEST_F(Notifications, NothingIsScheduledWithThePushSwitchOff) {
    Start("Empty");
    // The switch silences the daily reminder as well, not just the diamonds added here.
    PrefsManager::SetServerPush(false);
    Manager().AddDiaGain(0, 10);
    Game().Pause();
    EXPECT_THAT(Schedule(), IsEmpty());
}

TEST_F(Notifications, TheScheduleOutlivesTheProcess) {
    EarlierRun([this] { Start("Empty"); });
    // Nothing is started or paused in this run, so the entry comes from the earlier one. The
    // tolerance allows for the time that passed between the two.
    EXPECT_THAT(Schedule(), ElementsAre(Pair(LangPack::Get("LocalNotificationHour24"), testing::DoubleNear(86400, 1))));
}

}  // namespace
