#pragma once

#include <array>
#include <string_view>

#include "world/landscapes/LandScapeTable.h"

// A decoration that the player owns: duplicates raise its level, and its skills work while it stands in a slot.
class LandScape {
public:
    static constexpr int kMaxLevel = 99;
    static constexpr int kNoSlot = -1;
    static constexpr int kSlotCount = 20;

    explicit LandScape(const LandScapeData& data) : m_data(&data) {}
    // Throws for a damaged record.
    explicit LandScape(const Json& record);
    Json getSaveData() const;
    // The pieces of a record, which are never fewer than none.
    static constexpr std::array<std::string_view, 1> kStoredCounts = {"CurrentCount"};

    const LandScapeData* Data() const { return m_data; }
    void _set(const LandScapeData& data) { m_data = &data; }

    int SlotIndex() const { return m_slotindex; }
    void SetSlotIndex(int index) { m_slotindex = index; }
    bool IsEquip() const { return m_slotindex >= 0; }
    void RealeaseSlot() { m_slotindex = kNoSlot; }

    int EnchantLevel() const { return m_level; }
    // Held within the levels that exist, so there is always a current row.
    void SetEnchantLevel(int level);
    const LandScapeEnchantsData* CurrentEnchantData() const { return LandScapeEnchantsTable::GetData(m_level); }
    const LandScapeEnchantsData* NextEnchantData() const { return LandScapeEnchantsTable::GetData(m_level + 1); }
    bool IsMaxLevel() const { return m_level == kMaxLevel || !NextEnchantData(); }
    // The diamonds that a duplicate pays at the top level.
    int MaxDiaValue() const;

    // The pieces held, and those that the next level takes.
    int CurrentPieceCount() const { return m_currentPieceCount; }
    int MaxCount() const { return CurrentEnchantData()->NeedCount; }
    bool CanUpgrade() const { return !IsMaxLevel() && m_currentPieceCount >= MaxCount(); }
    void AddCount();
    // The caller has taken the gold.
    void Upgrade();
    void SellLand();

    float GetBuffValue_1() const { return SkillValue(m_data->BasicValue_1, m_data->MultipleCount_1, m_level); }
    float GetBuffValue_2() const { return SkillValue(m_data->BasicValue_2, m_data->MultipleCount_2, m_level); }
    float NextBuffValue_1() const { return SkillValue(m_data->BasicValue_1, m_data->MultipleCount_1, m_level + 1); }
    float NextBuffValue_2() const { return SkillValue(m_data->BasicValue_2, m_data->MultipleCount_2, m_level + 1); }
    // 0 unless it is placed and has that skill.
    float GetBuffValue(SkillType skill) const;

    // Drawn for the first time and not yet shown. Not stored.
    bool IsNew = false;

private:
    static float SkillValue(float basic, int multiple, int level);

    const LandScapeData* m_data;
    int m_currentPieceCount = 0;
    int m_slotindex = kNoSlot;
    int m_level = 1;
};
