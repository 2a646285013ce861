#pragma once

#include <array>
#include <vector>

#include "scene/guests/GuestSatisfaction.h"
#include "world/buildings/BuildingTypes.h"

class Building;

// What the player has reached on the selected street, and what lasts from street to street.
class StreetProgress {
public:
    // A rebirth bonus that play can reach: what rebirths add up to, from 0.
    static bool IsReachableSellBuff(float bonus);

    // The open slots of both rows.
    int BuildingOpenSlotCount() const { return mBuildingSlotCounts_B + mBuildingSlotCounts_T; }
    // A row's open slots, raised first to those that the street opens with; both rows for `None`.
    int GetBuildingSlotCount(BuildingSlotLocateDir row);
    int GetMaxSlotCount(BuildingSlotLocateDir row) const;
    float GetMaxCameraSlotPositionCount() const;
    // The row's buildings have the levels for one more slot.
    bool CheckBuildingSlot(BuildingSlotLocateDir row) const;
    // Opens one more slot if it is earned and the street has room, and shows it to the player.
    void AddBuildingSlot(BuildingSlotLocateDir row);
    // The next load starts again with one slot a row.
    void InitBuildingSlot();
    void SaveBuildingSlot() const;
    void LoadBuildingSlot();

    // The entry stays in place until the list is next loaded.
    GuestSatisfaction* GetGuestSatisfaction(BuildingType type);
    int GetGoodCount(BuildingType type, BuildingSlotLocateDir row);
    int GetBadCount(BuildingType type, BuildingSlotLocateDir row);
    // A guest has paid at the building.
    void AddGoodCount(const Building* building);
    // A guest has left unserved.
    void AddBadCount(BuildingType type, BuildingSlotLocateDir row);
    void InitGuestSatisfaction();
    void SaveGuestSatisFaction() const;
    // Starts afresh on a later day than that of the last quit.
    void LoadGuestSatisfaction();

    // The type has buildings that are new on this street and not looked at yet.
    bool GetBuildingType(BuildingType type) const;
    // Clears a type's mark.
    void SetBuildingNewCheck(int typeIndex);
    // Rebuilds the marks if `IsInitBuildingCheck` asks for it.
    void InitBuildingNewCheck();
    void SettingBuildingCheck();
    void SaveBuildingCheck() const;
    void LoadBuildingCheck();

    // The gold price of the next basic draw, which rises with every one.
    int GetBasicGachaPriceValue() const;
    void PurchaseBasicGacha();
    void SaveBasicGacha() const;
    void LoadBasicGacha();

    // The number of rebirths, and the price bonus that they add up to.
    int SellCount() const { return mSellCount; }
    float GetSellBuff() const { return mSellBuff; }
    // Counts a rebirth from that street.
    void SetBuffValue(int streetId);
    void SaveReStartBuff() const;
    void LoadReStartBuff();

    // Offers the reward for reaching the last street, once.
    void IsStreet7RewardCheck();
    void LoadStreet7Reward() const;

    bool IsInitBuildingCheck = false;

private:
    int& OpenSlots(BuildingSlotLocateDir row);

    int mBuildingSlotCounts_B = 0;
    int mBuildingSlotCounts_T = 0;
    std::vector<GuestSatisfaction> guestSatisfactions;
    std::array<bool, static_cast<size_t>(BuildingType::None)> buildingTypeCheck{};
    int m_BasicCount = 0;
    float mSellBuff = 0;
    int mSellCount = 0;
};
