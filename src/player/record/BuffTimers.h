#pragma once

#include "engine/base/DateTime.h"
#include "foundation/Stored.h"

enum class MarketingType;

// The timed buffs. Double gold, the event gacha's rest and a campaign end at a date, and so run on while the game is
// closed; the auto touch and the tourist bus are spans that the HUD counts down.
class BuffTimers {
public:
    // Stored for an auto-touch that has never been bought.
    static constexpr int kNotOwned = -1;

    bool isGoldBuff() const { return WallClock::Now() < m_GoldBufftime; }
    DateTime GoldBuffTime() const { return m_GoldBufftime; }
    // For a watched ad, which also counts towards the event gacha.
    void AddGoldBuffTime(float seconds);
    void SaveGoldBuffTime() const;
    void LoadGoldBuffTime();

    // The free rare gacha has rested, and counts ads again.
    bool isValidEventGacha() const { return m_eventGachaTime <= WallClock::Now(); }
    DateTime EventGachaTime() const { return m_eventGachaTime; }
    int GetEventCount() const { return m_EventGachADCount; }
    // It was claimed, and rests for a day.
    void SetEventGachaTime();
    void SaveEventGachaTime() const;
    void SaveEventGachCount() const;
    void LoadEventGachaTimeAndADCount();

    bool isAutoTouchBuff() const { return IsInfinityAuto() || m_autoTouchBuff > TimeSpan(); }
    TimeSpan AutoTouchBuff() const { return m_autoTouchBuff; }
    // Starts the timed auto touch, unless one of either kind runs.
    void SetAutoTouchBuffTime();
    // The countdown reports here every frame.
    void SaveAutoTouchTime(float secondsLeft);
    void SaveAutoTouchBuffTime() const;
    void LoadAutoTouchBuffTime();

    // The permanent auto touch: its level, which is -1 until it is bought, and its fill rate.
    bool IsInfinityAuto() const { return m_AutoTouchPurchase >= 0; }
    int AutoTouchPurChase() const { return m_AutoTouchPurchase; }
    float TotalInfinityValue() const;
    void PurChaseAutoTouch();
    void SaveInifinityAuto() const;
    void LoadInifinityAuto();
    // Up to the highest level that the shop's offers lead to; not owned on a fresh game. Each level fills the touch
    // gauge faster, and so brings more guests onto the street.
    static Stored::IntRange AutoTouchLevelRange();

    bool isBusBuff() const { return mBusTime > TimeSpan(); }
    TimeSpan BusBuffTime() const { return mBusTime; }
    // The seconds left, never below 0.
    float GetBusTimeValue() const;
    // Starts the bus, unless it runs.
    void SetBusBuffTime();
    // The countdown reports here every frame.
    void SaveBusBuffTime(float secondsLeft);
    void SaveBusBuffDataTime() const;
    void LoadBusBuffTime();

    bool isMarketingBuff() const { return WallClock::Now() < m_marketingEndTime; }
    DateTime MarketIngBuffTime() const { return m_marketingEndTime; }
    // The campaign started last, running or not.
    MarketingType ActiveMarketing() const { return m_activemarketing; }
    // `None` while no campaign runs, and for one that came with a backup, which does not hold the type.
    MarketingType isActiveMarketIngName() const;
    // Starts a campaign, unless one runs.
    void SetMarketingBuffTime(float seconds, MarketingType type);
    void SaveMarketingBuffTime() const;
    void LoadMarketingBuffTimeAndType();

protected:
    BuffTimers();

private:
    DateTime m_GoldBufftime;
    DateTime m_eventGachaTime;
    int m_EventGachADCount = 0;
    TimeSpan m_autoTouchBuff;
    int m_AutoTouchPurchase = kNotOwned;
    TimeSpan mBusTime;
    DateTime m_marketingEndTime;
    MarketingType m_activemarketing;
};
