#include "tests/support/PlayerFixture.h"

#include "engine/base/Logging.h"
#include "engine/base/Random.h"
#include "player/Wealth.h"

PlayerFixture::PlayerFixture() {
    SetLoggingEnabled(false);
    SetClock("2024-01-03 12:00");
    GameRandom() = RandomSource(1);
    Prefs::DeleteAll();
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
