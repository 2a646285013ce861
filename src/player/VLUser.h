#pragma once

#include "foundation/ZK_Singleton.h"
#include "player/record/BuffTimers.h"
#include "player/record/MissionCalendar.h"
#include "player/record/PlayClock.h"
#include "player/record/PlayerSettings.h"
#include "player/record/PropertyStanding.h"
#include "player/record/StreetProgress.h"
#include "player/record/TimeMissionRunner.h"

enum class Scene { Title, Intro, Game, TimeAttackGame, None };

// The player record. Each base keeps one topic; this class loads them all, and holds what needs more than one.
class VLUser final : public ZK_Singleton<VLUser>,
                     public StreetProgress,
                     public BuffTimers,
                     public MissionCalendar,
                     public TimeMissionRunner,
                     public PlayClock,
                     public PropertyStanding,
                     public PlayerSettings {
public:
    // The texts, and once per process the data tables.
    static void LoadStaticDatas();
    // The data tables alone, once per process.
    static void LoadTables();
    // Reads the whole save, the record's own items and then every manager's.
    void LoadDatas();

    // For a restore: until the next `LoadDatas`, what is in memory is stale and must not be written over the save.
    void SuspendSaves() { mHoldsSave = false; }
    // Whether the saves that run by themselves, every frame and at pause and quit, may write.
    bool MaySave() const { return mHoldsSave && !totalinit; }
    bool HoldsSave() const { return mHoldsSave; }

    bool ValidOfflineReward() const;
    // Grants the gold of the present absence, once, and returns it.
    int GetOfflineReward();
    // The part of the absence in which the buff still ran.
    TimeSpan GetGoldBuffOfflineTime() const { return AbsenceUntil(GoldBuffTime()); }
    TimeSpan GetMarketingOfflineTime() const { return AbsenceUntil(MarketIngBuffTime()); }

    static inline ::Scene Scene = ::Scene::None;
    // The game scene has started in this process.
    static inline bool isEnterGame = false;
    // The first-play tutorial is unfinished.
    static inline bool tutorialIsFirst = false;

    // The developer panel has wiped the save, which must stay empty until the process ends.
    bool totalinit = false;
    // The reward of the present absence was taken or offered.
    bool IsGetOfflineReward = false;

private:
    void LoadOwnItems();

    bool mHoldsSave = false;
};
