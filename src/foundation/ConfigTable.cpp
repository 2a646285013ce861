/*
 * Holds the tuning columns read from JSON and answers lookups on them. InsertData fills the
 * columns, so it must run before the getters give useful values. Grades count from 1 while lists
 * count from 0, and a lookup outside a list gives 0 instead of failing.
 */
#include "foundation/ConfigTable.h"

#include "engine/base/Random.h"
#include "foundation/Util.h"
#include "world/landscapes/LandScape.h"

namespace {

void Read(const JSONObject& data, std::string_view column, int& value) {
    value = data.GetInt(column);
}

void Read(const JSONObject& data, std::string_view column, float& value) {
    value = data.GetFloat(column);
}

// An absent list column leaves the list as it was.
void Read(const JSONObject& data, std::string_view column, std::vector<int>& list) {
    if (data.Has(column)) list = data.SplitInts(column);
}

void Read(const JSONObject& data, std::string_view column, std::vector<float>& list) {
    if (data.Has(column)) list = data.SplitFloats(column);
}

template <class T>
T ElementOrZero(const std::vector<T>& list, int64_t index) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<size_t>(index)] : 0;
}

template <class T>
T OfGrade(const std::vector<T>& list, int grade) {
    // Widened before subtracting, so even the lowest int cannot overflow.
    return ElementOrZero(list, int64_t{grade} - 1);
}

}  // namespace

void ConfigTable::InsertData(const JSONObject& data) {
// The column's name serves both as the JSON key and, after an s, as the variable.
#define CONFIG_READ(Type, Name) Read(data, #Name, s##Name);
    CONFIG_TABLE_COLUMNS(CONFIG_READ)
#undef CONFIG_READ
}

int ConfigTable::GetADViewRates() {
    constexpr int kLowestMultiplier = 2;
    const auto band = Util::BandOf(ADViewRates(), GameRandom().Value());
    // Band 0 gives 2, and band 1 gives 3.
    return band ? *band + kLowestMultiplier : static_cast<int>(ADViewRates().size());
}

int ConfigTable::GetTimeMissionPop_RandomTime() {
    return GameRandom().Range(TimeMissionRandomRangeMin(), TimeMissionRandomRangeMax());
}

int ConfigTable::LandScapeSellGoldValue(int grade) {
    return OfGrade(LandScapeSellBaseValueGrade(), grade);
}

float ConfigTable::LandScapeSellTicketValue(int grade) {
    return OfGrade(LandScapeSellTicketValueGrade(), grade);
}

float ConfigTable::GetGradeForPriceTimes(int gradelevel) {
    return OfGrade(GradeForGoldTimes(), gradelevel);
}

int ConfigTable::GetLandScapeMaxReward(const LandScape& land) {
    return land.IsMaxLevel() ? OfGrade(LandScapeMaxGradeRewardDia(), land.Data()->Grade) : 0;
}

int ConfigTable::GetGradeMaxLevel(int index) {
    // An index just past the end reads the last entry: with 5 entries, 5 reads entry 4.
    if (index == std::ssize(GradeGoldUpLevel())) --index;
    return ElementOrZero(GradeGoldUpLevel(), index) + ElementOrZero(GradeSeatUpLevel(), index) +
           ElementOrZero(GradeWaitUpLevel(), index);
}

BuildingType ConfigTable::GetGuestCreateType(BuildingType favoured) {
    // At least 1, as the remainder below cannot divide by 0. With 4 types, favoured 3 and a draw
    // of 2 give 5 % 4 = 1.
    const int types = std::max(1, static_cast<int>(StreetGuestRandomValue().size()));
    return static_cast<BuildingType>((static_cast<int>(favoured) + Util::Random(StreetGuestRandomValue())) % types);
}
