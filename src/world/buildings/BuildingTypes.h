/*
 * Holds the enums that building code shares, with the text names used for four of them.
 */
#pragma once

#include "engine/base/EnumNames.h"

// `None` stands for "any type" in filters.
enum class BuildingType { Cafe, Restaurant, Leisure, ETC, None };
ENUM_NAMES(BuildingType, "Cafe", "Restaurant", "Leisure", "ETC", "None");
// Comes to 5, because `None` is counted too; it must stay the last enumerator for this to hold.
constexpr int kBuildingTypeCount = static_cast<int>(BuildingType::None) + 1;

enum class BuildStat { Seat, Wait, Price, None };
ENUM_NAMES(BuildStat, "Seat", "Wait", "Price", "None");

enum class WealthType { Gold, Dia, VipGachaTicket };
ENUM_NAMES(WealthType, "Gold", "Dia", "VipGachaTicket");

enum class Time12Hour { AM, PM };
ENUM_NAMES(Time12Hour, "AM", "PM");

// A row of the street.
enum class BuildingSlotLocateDir { Bottom, Top, None };
ENUM_NAMES(BuildingSlotLocateDir, "Bottom", "Top", "None");

enum class ConstructionState { UnderConstruction, Complete, Operate, None };
