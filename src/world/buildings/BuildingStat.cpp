/*
 * Works out what one building stat is worth at its upgrade level and what the next level brings
 * and costs. A stat's value is the building's basic figure plus the running total in the
 * "Enchants" row for the level. The values are cached, so the constructor and OnEnchant both
 * finish with RefreshValue, while costs are looked up afresh on each call. Level caps by grade are
 * answered separately, and OnEnchant checks neither them nor the price, which leaves both to its
 * caller.
 */
#include "world/buildings/BuildingStat.h"

#include <cmath>
#include <span>

#include "engine/base/Math.h"
#include "foundation/ConfigTable.h"
#include "world/buildings/BuildingTable.h"
#include "world/buildings/EnchantTable.h"

namespace {

struct StatRules {
    int basicValue = 0;
    int topLevel = 0;
};

StatRules RulesOf(const BuildingData& data, BuildStat stat) {
    switch (stat) {
        case BuildStat::Seat: return {data.BasicSeat, ConfigTable::MaxBuildSeatEnchant()};
        case BuildStat::Wait: return {data.BasicWating, ConfigTable::MaxBuildWatingEnchant()};
        case BuildStat::Price: return {data.BasicPrice, ConfigTable::MaxBuildGoldEnchant()};
        default: return {};
    }
}

// The highest level of each grade, counted from grade 0.
std::span<const int> CapsByGrade(BuildStat stat) {
    switch (stat) {
        case BuildStat::Seat: return ConfigTable::GradeSeatUpLevel();
        case BuildStat::Wait: return ConfigTable::GradeWaitUpLevel();
        case BuildStat::Price: return ConfigTable::GradeGoldUpLevel();
        default: return {};
    }
}

}  // namespace

// Keeps a pointer to the row, so the BuildingData must outlive this object. Level 0 is valid and
// means not upgraded.
BuildingStat::BuildingStat(const BuildingData& data, BuildStat stat, int level)
    : m_data(&data), mStatType(stat), m_Level(std::clamp(level, 0, static_cast<int>(EnchantTable::Datas().size()))) {
    RefreshValue();
}

const EnchantData* BuildingStat::CurrentEnchantData() const {
    return EnchantTable::GetData(m_Level);
}

const EnchantData* BuildingStat::NextEnchantData() const {
    return EnchantTable::GetData(m_Level + 1);
}

// With caps {10, 20, 30}, grade 1 gives 20, and grade 3 or above uses the last entry, 30.
int BuildingStat::MostLevel(BuildStat stat, int grade) {
    // The top grade goes no further than the one below it.
    const std::span<const int> caps = CapsByGrade(stat);
    if (caps.empty()) return 0;
    const int cap = caps[std::clamp(grade, 0, static_cast<int>(caps.size()) - 1)];
    return std::clamp(cap, 0, static_cast<int>(EnchantTable::Datas().size()));
}

// Unlike MostLevel, a grade past the end of the list counts as capped whatever the level is.
bool BuildingStat::IsAtCap(int grade) const {
    const std::span<const int> caps = CapsByGrade(mStatType);
    return grade >= std::ssize(caps) || m_Level >= caps[grade];
}

int64_t BuildingStat::GetCost(BuildStat stat) const {
    const EnchantData* current = CurrentEnchantData();
    return current ? current->Cost(stat) : 0;
}

int64_t BuildingStat::GetNextCost(BuildStat stat) const {
    const EnchantData* next = NextEnchantData();
    return next ? next->Cost(stat) : kNone;
}

// Test the result for being below zero, not for kNone: with a factor of 1.5 the missing cost of -1
// becomes -1.5 and is floored to -2.
int64_t BuildingStat::NextEnchantCost() const {
    return ToInt64(std::floor(m_data->Multiple_UpgradePrice * static_cast<float>(GetNextCost(mStatType))));
}

int BuildingStat::OnEnchant() {
    if (!IsEnchantMax()) {
        ++m_Level;
        RefreshValue();
    }
    return m_Level;
}

// The percent is a fraction: 10 with 0.25 gives 12.5, floored to 12.
int BuildingStat::OperatePercent(int value, float percent) {
    return FloorToInt((percent + 1) * static_cast<float>(value));
}

void BuildingStat::RefreshValue() {
    const StatRules rules = RulesOf(*m_data, mStatType);
    const EnchantData* current = CurrentEnchantData();
    const EnchantData* next = NextEnchantData();
    m_value = rules.basicValue + (current ? current->Total(mStatType) : 0);
    // The configured top level ends the preview even when the table has a further row.
    m_NextValue = next && m_Level != rules.topLevel ? rules.basicValue + next->Total(mStatType) : kNone;
}
