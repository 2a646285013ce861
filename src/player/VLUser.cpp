/*
 * Loads the static tables and the player's save in a fixed order, and works out the gold earned
 * while the game was closed. The record's own items are read before the managers, because some of
 * those need the quit time. The offline reward combines building income, landscape buffs and the
 * gold buff, and is paid through Wealth.
 */
#include "player/VLUser.h"

#include <fmt/format.h>

#include "engine/base/Logging.h"
#include "engine/base/Math.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/VLUtil.h"
#include "player/AdvertisementTable.h"
#include "player/AttendanceManager.h"
#include "player/Award.h"
#include "player/DestoryTimeStorageManager.h"
#include "player/MarketingTable.h"
#include "player/RecordManager.h"
#include "player/Wealth.h"
#include "player/missions/MissionManager.h"
#include "player/rewards/RewardPoolTable.h"
#include "player/shop/ShopStorageManager.h"
#include "player/shop/ShopTable.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/guests/GuestManager.h"
#include "scene/guests/GuestTable.h"
#include "ui/localisation/LangPack.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingTable.h"
#include "world/buildings/EnchantTable.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/landscapes/LandScapeTable.h"
#include "world/office/MyOfficeBoxAwardManager.h"
#include "world/streets/StreetManager.h"

namespace {

// The share of the street's income that is earned while the game is closed, before landscapes add theirs.
constexpr float kOfflineShare = 0.2f;

}  // namespace

void VLUser::LoadStaticDatas() {
    // The texts are read on every call; only the tables behind LoadTables are guarded against a
    // second load.
    LangPack::LoadLocalTable("Langs");
    LoadTables();
}

void VLUser::LoadTables() {
    // Everything holds pointers to rows, so they are never loaded again.
    static bool loaded = false;
    // The flag is set after the last table, so an exception on the way lets a later call try
    // again.
    if (loaded) return;
    GuestTable::loadDatas();
    ConfigTable::loadDatas();
    RewardPoolTable::loadDatas();
    BuildingTable::loadDatas();
    StreetTable::loadDatas();
    EnchantTable::loadDatas();
    MarketingTable::loadDatas();
    LandScapeEnchantsTable::loadDatas();
    LandScapeTable::loadDatas();
    TimeMissionTable::loadDatas();
    MissionTable::loadDatas();
    ShopTable::loadDatas();
    AdvertisementTable::loadDatas();
    TutorialTable::loadDatas();
    AwardTable::loadDatas();
    PropertyTable::loadDatas();
    loaded = true;
}

void VLUser::LoadDatas() {
    // A move to another street comes through here, with time played that no pause has stored yet.
    SaveTotalTime();
    SavePauseTimeMission();
    // Ends what SuspendSaves began, so that MaySave can hold again, unless totalinit is set. The
    // two saves above still run with the old value.
    mHoldsSave = true;

    // AttendanceManager and DestoryTimeStorageManager pass QuitTime to their checks of stored
    // dates, so this must run before them.
    LoadOwnItems();
    VLUtil::loadUniqueKey();
    StreetManager::Instance().LoadDatas();
    BuildingManager::Instance().LoadDatas();
    // Guests, and the tutorial below, are loaded only if their manager already exists; loading
    // does not create it.
    if (GuestManager::HasInstance()) GuestManager::Instance()->LoadDatas();
    LandScapeManager::Instance().LoadDatas();
    RecordManager::Instance().LoadDatas();
    MissionManager::Instance().LoadDatas();
    AttendanceManager::Instance().LoadData();
    ShopStorageManager::Instance().LoadDatas();
    if (TutorialManager::HasInstance()) TutorialManager::Instance()->LoadTutorialData();
    MyOfficeBoxAwardManager::Instance().LoadDatas();
    DestoryTimeStorageManager::Instance().LoadDatas();
    Wealth::Instance().LoadLocalDatas();
}

void VLUser::LoadOwnItems() {
    // First, as the daily reset of the guests' satisfaction and the office boxes compare against it.
    LoadQuitTime();
    LoadGuestSatisfaction();
    LoadBuildingSlot();
    LoadAutoTouchBuffTime();
    LoadInifinityAuto();
    LoadBusBuffTime();
    LoadMarketingBuffTimeAndType();
    LoadEventGachaTimeAndADCount();
    LoadGoldBuffTime();
    LoadBasicGacha();
    LoadTimeMission();
    LoadDayMissionDate();
    LoadDayMissionIndex();
    LoadWeekMissionDate();
    LoadSleepModeEnabled();
    LoadReviewPOPView();
    LoadBuildingCheck();
    LoadEffectEnabled();
    LoadReStartBuff();
    LoadStreet7Reward();
    LoadPropertyPoint();
    LoadTotalTime();
}

bool VLUser::ValidOfflineReward() const {
    // An absence of exactly the minimum does not qualify.
    return !IsGetOfflineReward && GetQuitTimeDistance().TotalMinutes() > Config::CONST_MIN_OFFLINE_REWARD_MIN;
}

// Tests neither IsGetOfflineReward nor the minimum absence, so ValidOfflineReward has to be asked
// first.
int VLUser::GetOfflineReward() {
    // The configured default is a floor, so a street with little or no income still earns
    // something.
    const float rate = std::max(BuildingManager::Instance().GetBuildingGoldPerSecDefault(),
                                static_cast<float>(ConfigTable::DefaultOfflineRewardGoldPerSec()));
    const float share = LandScapeManager::Instance().Buff_OfflineReward() + kOfflineShare;
    const auto earnedIn = [&](TimeSpan span) {
        return FloorToInt(rate * static_cast<float>(span.TotalSeconds()) * share);
    };

    // A popup that waited for a tutorial may find a newer quit time, and so less than no absence.
    const TimeSpan paid =
        std::clamp(GetQuitTimeDistance(), TimeSpan(), TimeSpan::FromHours(Config::CONST_MAX_OFFLINE_REWARD_HOUR));
    // At 100 gold per second with no landscape buff, an hour within the cap pays 100 * 3600 * 0.2
    // = 72000. If the gold buff ran for the first half hour, the bonus adds 36000, for a total of
    // 108000.
    const int base = earnedIn(paid);
    // The buff doubles the income of the time it covers. Limiting it to the paid time keeps a long
    // buff from earning beyond the cap.
    const int bonus = earnedIn(std::min(paid, GetGoldBuffOfflineTime()));
    // Added in 64 bits, since two large int amounts could overflow before the clamp.
    const int total = ClampToInt(int64_t{base} + bonus);
    LogInfo(fmt::format("Default {}", base));
    LogInfo(fmt::format("Gold {}", bonus));
    LogInfo(fmt::format("Total {}", total));

    Wealth::Instance().AddGold(total);
    // From here ValidOfflineReward is false until the flag is cleared.
    IsGetOfflineReward = true;
    SaveQuitTime();
    return total;
}
