/*
 * Sets clock, random source, preferences and player to a known start before each test, and can
 * reload the player from the stored keys.
 */
#include "tests/support/PlayerFixture.h"

#include "engine/base/Logging.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "foundation/VLUtil.h"
#include "player/Wealth.h"
#include "ui/AppLifecycle.h"

PlayerFixture::PlayerFixture() {
    SetLoggingEnabled(false);
    SetClock("2024-01-03 12:00");
    // A fixed seed makes random draws repeat from run to run.
    GameRandom() = RandomSource(1);
    Prefs::DeleteAll();
    // Made as a new process makes them, on the clock and the preferences just set.
    AppLifecycle::StartAnew();
    VLUser::LoadStaticDatas();
    Restart();
}

void PlayerFixture::Restart() {
    User().SuspendSaves();
    User().IsGetOfflineReward = false;
    Wealth::Instance().SetDiamond(0);
    Wealth::Instance().SetVipGachaTicket(0);
    User().LoadDatas();
}

void PlayerFixture::SetClock(std::string_view dateAndTime) {
    WallClock::Set(DateTime::Parse(dateAndTime).value());
}

void PlayerFixture::ExpectItsBackupRestores() {
    const std::string backup = VLUtil::GetDataBackUp();
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(VLUtil::LoadBackupData(backup));
    // As the title scene does.
    Time::SetScale(1);
    Restart();
    // A second backup, taken after the reload, must equal the first character for character.
    EXPECT_EQ(VLUtil::GetDataBackUp(), backup);
}
