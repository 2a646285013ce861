#include "player/record/BuffTimers.h"

#include "engine/base/Logging.h"
#include "engine/base/Math.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Stored.h"
#include "player/MarketingTable.h"
#include "player/VLUser.h"
#include "player/shop/ShopTable.h"
#include "scene/GameLayer.h"

namespace {

// A countdown changes every frame, so its text is built only when it is needed.
void SaveCountdown(std::string_view key, TimeSpan left) {
    Prefs::SetStringLater(key, [left] { return left.ToString(); });
}

}  // namespace

BuffTimers::BuffTimers() : m_activemarketing(MarketingType::None) {}

void BuffTimers::AddGoldBuffTime(float seconds) {
    const DateTime now = WallClock::Now();
    m_GoldBufftime =
        isGoldBuff() ? std::min(m_GoldBufftime.AddSeconds(seconds), now.AddSeconds(Config::CONST_GOLD_BUFF_MAX_TIME))
                     : now.AddSeconds(seconds);
    m_EventGachADCount = isValidEventGacha() ? ClampToInt(int64_t{m_EventGachADCount} + 1) : 0;
    SaveEventGachCount();
    SaveGoldBuffTime();
}

void BuffTimers::SaveGoldBuffTime() const {
    Stored::SetDate(Config::SAVE_DOUBLE_GOLD_BUFF_KEY, m_GoldBufftime);
}

void BuffTimers::LoadGoldBuffTime() {
    m_GoldBufftime =
        Stored::GetEnd(Config::SAVE_DOUBLE_GOLD_BUFF_KEY, TimeSpan::FromSeconds(Config::CONST_GOLD_BUFF_MAX_TIME),
                       VLUser::Instance().QuitTime());
}

void BuffTimers::SetEventGachaTime() {
    if (isValidEventGacha()) {
        m_eventGachaTime = WallClock::Now().AddSeconds(Config::CONST_EVENT_TIME_VALUE);
        m_EventGachADCount = 0;
    }
    SaveEventGachaTime();
}

void BuffTimers::SaveEventGachaTime() const {
    Stored::SetDate(Config::SAVE_EVENT_GACHA_KEY, m_eventGachaTime);
    SaveEventGachCount();
}

void BuffTimers::SaveEventGachCount() const {
    Prefs::SetInt(Config::SAVE_EVENT_GACHA_COUNT_KEY, m_EventGachADCount);
}

void BuffTimers::LoadEventGachaTimeAndADCount() {
    m_eventGachaTime =
        Stored::GetEnd(Config::SAVE_EVENT_GACHA_KEY, TimeSpan::FromSeconds(Config::CONST_EVENT_TIME_VALUE),
                       VLUser::Instance().QuitTime());
    m_EventGachADCount = Stored::GetCount(Config::SAVE_EVENT_GACHA_COUNT_KEY);
}

void BuffTimers::SetAutoTouchBuffTime() {
    if (isAutoTouchBuff()) return;
    m_autoTouchBuff = TimeSpan::FromMinutes(Config::CONST_AUTO_TOUCH_TIME_MIN);
    SaveAutoTouchBuffTime();
}

void BuffTimers::SaveAutoTouchTime(float secondsLeft) {
    if (isAutoTouchBuff()) m_autoTouchBuff = TimeSpan::FromSeconds(secondsLeft);
    if (VLUser::Instance().MaySave()) SaveAutoTouchBuffTime();
}

void BuffTimers::SaveAutoTouchBuffTime() const {
    SaveCountdown(Config::SAVE_AUTO_TOUCH_BUFF_KEY, m_autoTouchBuff);
}

void BuffTimers::LoadAutoTouchBuffTime() {
    m_autoTouchBuff = Stored::GetCountdown(Config::SAVE_AUTO_TOUCH_BUFF_KEY,
                                           TimeSpan::FromMinutes(Config::CONST_AUTO_TOUCH_TIME_MIN));
}

float BuffTimers::TotalInfinityValue() const {
    return ConfigTable::InfinityAutoBuffDefault() +
           ConfigTable::InfinityAutoBuffUpgrade() * static_cast<float>(m_AutoTouchPurchase);
}

void BuffTimers::PurChaseAutoTouch() {
    m_AutoTouchPurchase = ClampToInt(int64_t{m_AutoTouchPurchase} + 1);
    GameLayer::AnalyticsLogEvent(LogEventName::perm_auto_touch_, m_AutoTouchPurchase);
    SaveInifinityAuto();
}

void BuffTimers::SaveInifinityAuto() const {
    Prefs::SetInt(Config::SAVE_AUTO_TOUCH_INFINITY_KEY, m_AutoTouchPurchase);
}

Stored::IntRange BuffTimers::AutoTouchLevelRange() {
    const std::optional<int> purchases = ShopTable::AutoTouchPurchaseLimit();
    return {.fallback = kNotOwned,
            .least = kNotOwned,
            .most = purchases ? *purchases - 1 : std::numeric_limits<int>::max()};
}

void BuffTimers::LoadInifinityAuto() {
    m_AutoTouchPurchase = Stored::GetInt(Config::SAVE_AUTO_TOUCH_INFINITY_KEY, AutoTouchLevelRange());
    SaveInifinityAuto();
}

float BuffTimers::GetBusTimeValue() const {
    return isBusBuff() ? static_cast<float>(mBusTime.TotalSeconds()) : 0;
}

void BuffTimers::SetBusBuffTime() {
    if (isBusBuff()) return;
    mBusTime = TimeSpan::FromMinutes(Config::CONST_TOURIST_BUS_TIME_MIN);
    SaveBusBuffDataTime();
}

void BuffTimers::SaveBusBuffTime(float secondsLeft) {
    if (isBusBuff()) mBusTime = TimeSpan::FromSeconds(secondsLeft);
    if (VLUser::Instance().MaySave()) SaveBusBuffDataTime();
}

void BuffTimers::SaveBusBuffDataTime() const {
    SaveCountdown(Config::SAVE_BUS_BUFF_TIME_KEY, mBusTime);
}

void BuffTimers::LoadBusBuffTime() {
    mBusTime =
        Stored::GetCountdown(Config::SAVE_BUS_BUFF_TIME_KEY, TimeSpan::FromMinutes(Config::CONST_TOURIST_BUS_TIME_MIN));
}

MarketingType BuffTimers::isActiveMarketIngName() const {
    if (!isMarketingBuff()) return MarketingType::None;
    if (m_activemarketing == MarketingType::None) LogError("Marketing Type Save is Error");
    return m_activemarketing;
}

void BuffTimers::SetMarketingBuffTime(float seconds, MarketingType type) {
    if (isMarketingBuff()) return;
    m_marketingEndTime = WallClock::Now().AddSeconds(seconds);
    m_activemarketing = type;
    SaveMarketingBuffTime();
}

void BuffTimers::SaveMarketingBuffTime() const {
    Stored::SetDate(Config::SAVE_MARKETING_BUFF_TIME_KEY, m_marketingEndTime);
    Prefs::SetString(Config::SAVE_MARKETING_TYPE_KEY, std::string(NameOf(m_activemarketing)));
}

void BuffTimers::LoadMarketingBuffTimeAndType() {
    float longest = 0;
    for (const MarketingData& campaign : MarketingTable::Datas()) longest = std::max(longest, campaign.MarketingTime);
    m_marketingEndTime = Stored::GetEnd(Config::SAVE_MARKETING_BUFF_TIME_KEY, TimeSpan::FromHours(longest),
                                        VLUser::Instance().QuitTime());
    m_activemarketing =
        EnumFromName<MarketingType>(Prefs::GetString(Config::SAVE_MARKETING_TYPE_KEY)).value_or(MarketingType::None);
}
