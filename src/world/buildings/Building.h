#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "world/buildings/BuildingStat.h"
#include "world/buildings/BuildingTable.h"

class BuildingSlot;

// A shop on the selected street: its place, grade and stats, its construction, and what it earns.
class Building {
public:
    // A new building, whose construction starts now.
    Building(const BuildingData& data, int slotIndex, BuildingSlotLocateDir direction, bool isComplete);
    // Throws when the record names no kind of building, key or slot.
    explicit Building(const Json& record);
    Json getSaveData() const;
    // The levels of a record, which are held to the cap of its grade.
    static constexpr std::array<std::string_view, 3> kStoredLevels = {"GoldLevel", "SeatLevel", "WatingLevel"};

    const BuildingData* Data() const { return m_data; }
    BuildingType GetBuildingType() const { return m_data->BuildType; }
    // Every building suits the type `None`.
    bool Suits(BuildingType type) const { return type == BuildingType::None || type == GetBuildingType(); }
    WealthType BuildRequireType() const { return m_data->BuildRequireType; }
    int BuilidRequireValue() const { return m_data->BuildRequireValue; }
    float UpgradePriceTimes() const { return m_data->Multiple_UpgradePrice; }
    // Whether the selected street favours this type.
    bool IsStreetType() const;
    // Null outside the game scene.
    BuildingSlot* GetSlot() const;

    std::string GetBuildingFullName() const { return m_data->FullName(mGradeLevel); }
    std::string GetBuildingIconName() const { return m_data->IconName(mGradeLevel); }
    std::string GetBuildingSpriteName() const { return m_data->ImageName(mGradeLevel); }
    static std::string GetStatLangCode(BuildStat stat);

    int GradeLevel() const { return mGradeLevel; }
    // The sum of the three stat levels, and the sums at which the grade begins and ends.
    int BuildingLevel() const;
    int BuildingGradeMinLevel() const;
    int BuildingGradeMaxLevel() const;

    int GetLevel(BuildStat stat) const;
    int GetPriceEnchantLevel() const { return PriceStat.EnchantLevel(); }
    int GetSeatEnchantLevel() const { return SeatStat.EnchantLevel(); }
    int GetWaitEnchantLevel() const { return WaitStat.EnchantLevel(); }
    bool IsMaxEnchantPrice() const { return PriceStat.IsAtCap(mGradeLevel); }
    bool IsMaxEnchantSeat() const { return SeatStat.IsAtCap(mGradeLevel); }
    bool IsMaxEnchantWait() const { return WaitStat.IsAtCap(mGradeLevel); }

    // Seats and waiting places include the bonus of the top grade; the price has no multiplier.
    int GetCurrentValue(BuildStat stat) const;
    int Seat() const { return GetCurrentValue(BuildStat::Seat); }
    int Waitng() const { return GetCurrentValue(BuildStat::Wait); }
    // As `GetCurrentValue`, but the price is what a guest pays.
    int GetStat(BuildStat stat) const;
    // Both are negative when no upgrade follows.
    int GetNextValue(BuildStat stat) const;
    int64_t GetEnchanCost(BuildStat stat) const;
    static float GetEnchantBuff(int level, float percent);

    // These two neither charge, nor check the grade's caps, nor save.
    void EnChantUpgrade(BuildStat stat);
    void BuildingRemodeling();

    // The gold that one guest pays.
    int Buff_Price() const;
    // The seconds that one guest stays.
    float GuestUseTime() const;
    // With every seat taken. `PricePerMin` counts whole gold per second only.
    float PricePerSec() const;
    int64_t PricePerMin() const;
    // Without the double-income buff.
    int DefaultPrice() const;
    float DefualtPricePerSec() const;
    // Without any multiplier.
    int DefaultPricePerMin() const;
    float GuestPerSec() const;

    bool CheckOperateBuilding() const { return IsOperateBuilding; }
    // In seconds: 0 once it only waits for the player's tap, and -1 when it operates.
    float GetConstructionRemainTime() const;
    void ReduceTime_ADView();
    void SetOperateBuilding() { IsOperateBuilding = true; }

    BuildingSlotLocateDir SlotDirection;
    int SlotIndex;
    int UniqueKey;

private:
    template <class Self>
    static auto* StatOf(Self& self, BuildStat stat);
    float TableUseTime() const { return static_cast<float>(m_data->GuestUseTime); }

    const BuildingData* m_data;
    BuildingStat PriceStat;
    BuildingStat SeatStat;
    BuildingStat WaitStat;
    DateTime mBuildTime;
    int mGradeLevel = 1;
    int mADViewCount = 0;
    bool IsOperateBuilding;
};
