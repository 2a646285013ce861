#pragma once

#include "engine/base/EnumNames.h"

// What a day or week mission counts. `DaylyMissionCount`, the day missions claimed, is for week missions only.
enum class MissionType {
    GuestAttract,
    UpgradeBuilding,
    GetGold,
    LandScapeUpgrade,
    TimeMissionComplete,
    GetDia,
    BusEvent,
    GoldBuff,
    Gacha,
    ADview,
    DaylyMissionCount
};
ENUM_NAMES(MissionType, "GuestAttract", "UpgradeBuilding", "GetGold", "LandScapeUpgrade", "TimeMissionComplete",
           "GetDia", "BusEvent", "GoldBuff", "Gacha", "ADview", "DaylyMissionCount");

enum class DayOrWeek { Day, Week };
ENUM_NAMES(DayOrWeek, "Day", "Week");

// What a time mission counts. `FirstMission` marks the three introductory ones, each of which counts something else.
enum class TimeMissionType {
    FirstMission,
    ADViewCount,
    GetGoldCount,
    UpgradeBuilding,
    GuestAttractCount,
    GiftBoxCount,
    TouchCount,
    GuestEntranceCount
};
ENUM_NAMES(TimeMissionType, "FirstMission", "ADViewCount", "GetGoldCount", "UpgradeBuilding", "GuestAttractCount",
           "GiftBoxCount", "TouchCount", "GuestEntranceCount");
