#pragma once

#include <string_view>
#include <vector>

#include "foundation/tables/DataTable.h"

class LandScape;
enum class BuildingType;

// Each column is named here once, and gets a getter of that name: `ConfigTable::TouchCount()`.
#define CONFIG_TABLE_COLUMNS(COLUMN)                             \
    COLUMN(int, MaxBuildGoldEnchant)                             \
    COLUMN(int, MaxBuildSeatEnchant)                             \
    COLUMN(int, MaxBuildWatingEnchant)                           \
    COLUMN(int, SeatToGoldTimes)                                 \
    COLUMN(int, WaitingToGoldTimes)                              \
    COLUMN(std::vector<float>, GuestIDRates)                     \
    COLUMN(std::vector<int>, GradeGoldUpLevel)                   \
    COLUMN(std::vector<int>, GradeSeatUpLevel)                   \
    COLUMN(std::vector<int>, GradeWaitUpLevel)                   \
    COLUMN(std::vector<float>, GradeForGoldTimes)                \
    COLUMN(int, MaxAddSeatValue)                                 \
    COLUMN(int, MaxAddWaitValue)                                 \
    COLUMN(float, StreetTypeBuildingBuff)                        \
    COLUMN(float, StreetReStartAddValue)                         \
    COLUMN(float, StreetReStartDefaultValue)                     \
    COLUMN(int, StreetReStartLimitID)                            \
    COLUMN(std::vector<int>, MarketingTypeTimes)                 \
    COLUMN(std::vector<float>, BasicGacha1to3StarRates)          \
    COLUMN(std::vector<float>, RareGacha3to5StarRates)           \
    COLUMN(int, RareGachaPriceValue)                             \
    COLUMN(int, BasicGachaPriceInit)                             \
    COLUMN(int, BasicGachaPriceIncresement)                      \
    COLUMN(int, BasicGachaPriceMax)                              \
    COLUMN(int, BusEnterMultipleCount)                           \
    COLUMN(std::vector<int>, BusEvent_BuildingCount_2)           \
    COLUMN(std::vector<int>, BusEvent_BuildingCount_4)           \
    COLUMN(std::vector<int>, BusEvent_BuildingCount_6)           \
    COLUMN(std::vector<int>, BusEvent_BuildingCount_8)           \
    COLUMN(std::vector<int>, BusEvent_BuildingCount_10)          \
    COLUMN(int, TimeMissionRandomRangeMin)                       \
    COLUMN(int, TimeMissionRandomRangeMax)                       \
    COLUMN(float, TimeMissionRandomValueRate)                    \
    COLUMN(int, DayMissionCount)                                 \
    COLUMN(int, OfflineDiaCostValue)                             \
    COLUMN(float, GuestEnterMultipleValue)                       \
    COLUMN(std::vector<int>, LandScapeMaxGradeRewardDia)         \
    COLUMN(std::vector<int>, StreetGuestIntervalOfBuildingCount) \
    COLUMN(std::vector<float>, StreetGuestRandomValue)           \
    COLUMN(int, TouchCount)                                      \
    COLUMN(int, ReduceTouchGauge)                                \
    COLUMN(int, InCreaseAutoTouchGauge)                          \
    COLUMN(int, DefaultOfflineRewardGoldPerSec)                  \
    COLUMN(std::vector<int>, BuildingSlotOpenSlotLevels)         \
    COLUMN(std::vector<int>, LandScapeSellBaseValueGrade)        \
    COLUMN(std::vector<float>, LandScapeSellTicketValueGrade)    \
    COLUMN(int, GuestGoodActiveIncreaseValue)                    \
    COLUMN(int, GuestBadActiveIncreaseValue)                     \
    COLUMN(std::vector<float>, ADViewRates)                      \
    COLUMN(float, GiftBallonDefaultRareRate)                     \
    COLUMN(std::vector<int>, LandScapeBubbleGoldGrades)          \
    COLUMN(float, InfinityAutoBuffDefault)                       \
    COLUMN(float, InfinityAutoBuffUpgrade)                       \
    COLUMN(int, AttendanceMinValue)                              \
    COLUMN(int, PropertyPointMultiple)                           \
    COLUMN(std::vector<int>, LogPropertyValues)                  \
    COLUMN(int, Street7Reward)

// The tuning values of the one-row table "Config".
class ConfigTable final : public DataTableSingle {
public:
    static constexpr std::string_view tableName = "Config";

    static void loadDatas() { ConfigTable().LoadLocalFile(tableName); }
    // A list whose column is missing stays as it was.
    void InsertData(const JSONObject& data) override;

#define CONFIG_GETTER(Type, Name) \
    static const Type& Name() {   \
        return s##Name;           \
    }
    CONFIG_TABLE_COLUMNS(CONFIG_GETTER)
#undef CONFIG_GETTER

    // Draws the multiplier of an ad reward.
    static int GetADViewRates();
    // Draws the seconds until the next time mission is offered.
    static int GetTimeMissionPop_RandomTime();

    // Grades count from 1; one outside the table gives 0.
    static int LandScapeSellGoldValue(int grade);
    static float LandScapeSellTicketValue(int grade);
    static float GetGradeForPriceTimes(int gradelevel);
    // The diamonds that a piece is worth once the landscape is at its highest level, and 0 before.
    static int GetLandScapeMaxReward(const LandScape& land);
    // The stat levels that a grade allows, all three stats together.
    static int GetGradeMaxLevel(int index);
    // Draws the type of a guest by `StreetGuestRandomValue`, whose first rate is that of the favoured type.
    static BuildingType GetGuestCreateType(BuildingType favoured);

private:
#define CONFIG_VALUE(Type, Name) static inline Type s##Name{};
    CONFIG_TABLE_COLUMNS(CONFIG_VALUE)
#undef CONFIG_VALUE
};
