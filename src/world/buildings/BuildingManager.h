#pragma once

#include <array>
#include <deque>
#include <vector>

#include "foundation/ZK_Singleton.h"
#include "world/buildings/Building.h"

// Keeps and stores the buildings of the selected street, and sums up what they earn. A `Building*` stays valid until
// the game scene next loads, even when its building is demolished.
class BuildingManager : public ZK_Singleton<BuildingManager> {
public:
    using List = std::vector<Building*>;

    // The streets are loaded first.
    void LoadDatas();
    void SaveBulidingData();
    void RefreshCompleteBuilding();

    const List& Buildings() const { return m_Buildings; }
    // Those that operate, as of the last save.
    const List& CompleteBuildings() const { return mCompleteBuiings; }

    // Null for an unknown id, or a slot that the street lacks or that is taken.
    Building* AddBuilding(int id, int slotIndex, BuildingSlotLocateDir direction, bool isComplete);
    Building* AddBuilding(const Building& building);
    // Refunds nothing.
    void DestroyBuiliding(Building* building);
    void DestroyAllBuilding();

    void SetTypesTotalGrade();
    void RefreshBuildingValue() { SetTypesTotalGrade(); }
    // 1 when no such building operates on that row.
    int GetTypeBuildingTopGrade(BuildingType type, BuildingSlotLocateDir direction) const;

    // These count the complete buildings only.
    // At least 1.
    int GetTotalLevel() const;
    int GetTotalStarGradevalue() const;
    int GetTotalGuest() const;
    int GetAverageTotalGuest() const;
    int GetTotalBuildingCountWithDirection(BuildingSlotLocateDir direction, int& other) const;
    // Also offers the sum as a lifetime record.
    float GetBuildingGoldPerSecDefault() const;
    int64_t GetAllDefaultGoldPerMin() const;
    // The gold that guests have paid since the last call.
    float GetRealtimeAllGoldPerMin();
    Building* GetBestPricepermin();
    Building* GetWorstPricepermin();

    int GetBuildingsTotalCount() const { return static_cast<int>(m_Buildings.size()); }
    std::array<int, kBuildingTypeCount> GetBuildingAllCount() const;
    // Highest level, or else highest slot, first.
    List GetBuildingListWithType(BuildingSlotLocateDir direction, BuildingType type, bool byLevel, bool operatingOnly);

    // Largest first. Without a list they sort the manager's own.
    void SortIndex(List* list = nullptr);
    void SortLevel(List* list = nullptr);
    void SortPricePermin(List* list = nullptr);

private:
    void PlaceDefaultBuildings();
    bool IsFree(int slotIndex, BuildingSlotLocateDir direction) const;
    Building* Keep(const Building& building);

    std::deque<Building> mStorage;
    List m_Buildings;
    List mCompleteBuiings;
    // By type; 0 for none.
    std::array<int, kBuildingTypeCount> TypesTopGrade_B{};
    std::array<int, kBuildingTypeCount> TypesTopGrade_T{};
};
