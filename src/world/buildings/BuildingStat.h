#pragma once

#include <cstdint>

#include "world/buildings/BuildingTypes.h"

struct BuildingData;
struct EnchantData;

// The price, the seats or the waiting places of one building, upgraded a level at a time.
class BuildingStat {
public:
    // The next value or cost of a stat that has no further level.
    static constexpr int kNone = -1;

    // The level is held within the table "Enchants".
    BuildingStat(const BuildingData& data, BuildStat stat, int level);

    BuildStat StatType() const { return mStatType; }
    int EnchantLevel() const { return m_Level; }
    int Value() const { return m_value; }
    int NextValue() const { return m_NextValue; }
    int GetValue(BuildStat) const { return Value(); }
    int GetNextValue(BuildStat) const { return NextValue(); }

    // Null at level 0.
    const EnchantData* CurrentEnchantData() const;
    const EnchantData* NextEnchantData() const;
    bool IsEnchantMax() const { return !NextEnchantData(); }
    // Whether a grade allows no further level.
    bool IsAtCap(int grade) const;
    // The highest level of a stat that upgrades reach at a grade.
    static int MostLevel(BuildStat stat, int grade);

    // The table's costs of this level and of the next.
    int64_t GetCost(BuildStat stat) const;
    int64_t GetNextCost(BuildStat stat) const;
    int64_t EnchantCost() const { return GetCost(mStatType); }
    // What the player pays for the next level; negative when there is none.
    int64_t NextEnchantCost() const;

    // Goes up a level when the table has one, and gives the level.
    int OnEnchant();

    static int OperatePercent(int value, float percent);
    static int OpertatePlus(int value, int plus) { return value + plus; }

private:
    void RefreshValue();

    const BuildingData* m_data;
    BuildStat mStatType;
    int m_Level;
    int m_value = 0;
    int m_NextValue = kNone;
};
