#pragma once

#include <deque>
#include <vector>

#include "foundation/ZK_Singleton.h"
#include "world/landscapes/LandScape.h"

enum class BuffType { Price, ProductionTime, Double, GiftBox, OfflineBuff, None };
ENUM_NAMES(BuffType, "Price", "ProductionTime", "Double", "GiftBox", "OfflineBuff", "None");

// Keeps and stores the player's landscapes, and sums the skills of the placed ones. A `LandScape*` stays valid until
// the game scene next loads.
class LandScapeManager : public ZK_Singleton<LandScapeManager> {
public:
    void LoadDatas();
    // Also brings the placed list and the sums up to date.
    void SaveLandScapeData();
    void InitEquipLandscape();
    // Follows every change of a slot index: saves, and redraws the slots and the HUD's buffs.
    void EquipAndRealease();
    void RealeaseAllSlotIndext();

    // In the order they were gained.
    std::deque<LandScape>& LandScapes() { return m_Landscapes; }
    const std::vector<LandScape*>& EquipLandScape() const { return m_equipLandScape; }
    LandScape* GetLandScape(int id);
    bool IsContainLandScape(int id) { return GetLandScape(id) != nullptr; }
    LandScape* GetLandScapeWithLandSlot(int slotIndex);

    float Buff_OfflineReward() const { return m_buffOffline; }
    float Buff_Price() const { return m_buffPrice; }
    float Buff_Touch() const { return m_buffTouch; }
    float Buff_TimeReduce() const { return m_bufftimeReduce; }
    float Buff_SuperGiftBox() const { return m_buffSuperGiftBox; }
    float GetLandScapeBuffType(BuffType type) const;
    bool IsBuffCheck() const;

    // Draws a row; null when the grade has none.
    static const LandScapeData* GetGachaLandScapeWithGrade(int grade);
    // A duplicate becomes a piece, which the caller saves, or diamonds at the top level.
    void AddLandScape(const LandScapeData& data);

    // A sale pays for every piece that went into a landscape, and leaves it owned at level 1.
    static int64_t GetSellGoldLandScape(const LandScape* land);
    static float GetSellTicketRatesLandScape(const LandScape* land);
    static int64_t CalculateGold_Land(int pieces, int grade);
    static float CalculateTicketRates(int pieces, int grade);
    // Gives the tickets won, 0 or 1.
    int SellLandScape(LandScape* land);

private:
    float SumOf(SkillType skill) const;

    std::deque<LandScape> m_Landscapes;
    std::vector<LandScape*> m_equipLandScape;
    float m_buffOffline = 0;
    float m_buffPrice = 0;
    float m_buffTouch = 0;
    float m_bufftimeReduce = 0;
    float m_buffSuperGiftBox = 0;
};
