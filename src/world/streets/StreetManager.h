#pragma once

#include <deque>

#include "foundation/ZK_Singleton.h"
#include "world/streets/Street.h"

enum class NextStreetReturn { NeedGold, NeedDia, NeedSlot, Success, BothFali, None };

// Keeps the streets and the selected one, and moves the player on to the next street or back to the first.
class StreetManager : public ZK_Singleton<StreetManager> {
public:
    static constexpr int kFirstStreet = 1;
    static constexpr int kLastStreet = 7;

    void LoadDatas();
    void SaveStreetData() const;
    void SaveSelectStreet() const;

    const std::deque<Street>& Streets() const { return m_Streets; }
    Street* GetStreet(int id);
    // Null only before the first load.
    Street* SelectStreet() const { return m_Selectstreet; }

    const std::vector<BuildingType>& GetStreetBuildType() const { return m_Selectstreet->Data()->StreetTypes; }
    bool IsStreetBuildType(BuildingType type) const;
    // Draws one of the favoured types.
    BuildingType GetGuestStreetBuildType() const;

    int DiaSlotCost() const { return m_Selectstreet->Data()->DiaSlotCost; }
    bool IsDiaLock(int slotIndex, BuildingSlotLocateDir direction) const;
    bool CheckDiaPurchase(int slotIndex, BuildingSlotLocateDir direction) const;
    // The caller has taken the diamonds.
    void PurchaseDiaSlot(BuildingSlotLocateDir direction);

    // The next street costs the larger of its two prices.
    bool IsNextWealthGold() const { return gold > dia; }
    int64_t GetNeedValue() const { return std::max(gold, dia); }
    NextStreetReturn CheckIsAvailableNextStreet() const;

    // The moves charge nothing and stop game time: the caller then reloads the game scene. False without such a street.
    bool MoveStreet(int id);
    bool NextStreetMove() { return MoveStreet(m_Selectstreet->Id() + 1); }
    // The rebirth.
    bool SellAllVelloran();
    bool CheckReStart() const;
    // Makes the next visit of every street a first one.
    void InitStreet();

    // The prices of the next street.
    int64_t gold = 0;
    int64_t dia = 0;

private:
    void LoadStreetData();
    void LoadSelectStreet();

    std::deque<Street> m_Streets;
    Street* m_Selectstreet = nullptr;
};
