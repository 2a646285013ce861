#pragma once

#include "engine/base/EnumNames.h"
#include "foundation/tables/RowTable.h"

// The chain that a step belongs to.
enum class TutorialType { FirstEntrance, BulidingSlot, Remodeling, StreetMove, GoldLess, StreetMove_Common };
ENUM_NAMES(TutorialType, "FirstEntrance", "BulidingSlot", "Remodeling", "StreetMove", "GoldLess", "StreetMove_Common");

// What a step asks the player to do.
enum class QuestType {
    TouchMode,
    TouchGauge,
    BuildingUpgrade,
    LandScapeGacha,
    MainMenu,
    FirstTutorialQuit,
    BuildiBuilding,
    Remodeling,
    StreetMove,
    GoldEvent,
    None
};
ENUM_NAMES(QuestType, "TouchMode", "TouchGauge", "BuildingUpgrade", "LandScapeGacha", "MainMenu", "FirstTutorialQuit",
           "BuildiBuilding", "Remodeling", "StreetMove", "GoldEvent", "None");

// One step of a tutorial; its description is what the guide says.
struct TutorialData : BVEntity {
    static constexpr int kLastOfChain = -1;

    void Init(const JSONObject& data) override;

    ::TutorialType TutorialType = ::TutorialType::FirstEntrance;
    int NextID = kLastOfChain;
    // Its offset within its quest.
    int Phase = 0;
    ::QuestType QuestType = ::QuestType::None;
    // Where the guide's box stands; -1 shows a picture in its place.
    int TutorialLayOut = 0;
    // 0 leaves the camera as it is.
    float GameCameraZoom = 0;
    bool TimeZeroNeed = false;
    // The seconds between the step before and this one.
    float DelayTime = 0;
    bool TouchFingerActive = false;
};

// Every step, chain after chain, with ids from 1.
class TutorialTable final : public RowTable<TutorialTable, TutorialData> {
public:
    static constexpr std::string_view tableName = "Tutorials";
};
