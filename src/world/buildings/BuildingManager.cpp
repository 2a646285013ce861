/*
 * Keeps the buildings of the selected street in step with the save, the slots and the guests.
 * mStorage holds the objects, m_Buildings points to the ones that stand, and mCompleteBuiings is
 * the part of them that operates, from which the totals and top grades come. Adding and destroying
 * change m_Buildings, and SaveBulidingData then writes it and rebuilds that part. LoadDatas
 * replaces everything and drops the old objects, so no pointer taken before it may be used
 * afterwards.
 */
#include "world/buildings/BuildingManager.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/base/Math.h"
#include "engine/base/Prefs.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "foundation/VLUtil.h"
#include "player/RecordManager.h"
#include "scene/GameLayer.h"
#include "scene/guests/GuestManager.h"
#include "screens/street/hud/GameUI.h"
#include "world/buildings/BuildingSlot.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/streets/StreetManager.h"

namespace {

using enum BuildingSlotLocateDir;

// The caller names Total, since the type of the sum can be wider than that of a value:
// GetAllDefaultGoldPerMin adds int values in an int64_t. An empty list gives 0.
template <class Total, class Value>
Total Sum(const BuildingManager::List& buildings, Value value) {
    Total total = 0;
    for (const Building* building : buildings) total += std::invoke(value, building);
    return total;
}

}  // namespace

void BuildingManager::LoadDatas() {
    BuildingSlotManager& slots = *BuildingSlotManager::Instance();
    slots.initSlot();
    m_Buildings.clear();
    mCompleteBuiings.clear();
    mStorage.clear();

    bool takenBack = false;
    const bool sound = Stored::ReadRecords(Config::SAVE_STREET_BUILDING_KEY, [&](const Json& record) {
        const Building building(record);
        // Checked against the buildings kept so far, so of two records for the same slot only the
        // first can be kept.
        if (!IsFree(building.SlotIndex, building.SlotDirection)) throw JsonError("A slot is missing or taken");
        takenBack = takenBack || Stored::TakenBack(record, building.getSaveData(), Building::kStoredLevels);
        Keep(building);
    });
    // Writes the list back when the stored text no longer matches what was kept, or when there was
    // none.
    if (!sound || takenBack || Prefs::GetString(Config::SAVE_STREET_BUILDING_KEY).empty()) SaveBulidingData();
    // Has to come before the default buildings are placed, since constructing those draws new
    // unique keys.
    for (const Building* building : m_Buildings) VLUtil::KeepUniqueKeyFrom(building->UniqueKey);

    // A street that lost every building to a damaged save would never earn again.
    const bool lostAll = !sound && m_Buildings.empty();
    if (lostAll || StreetManager::Instance().SelectStreet()->IsFirst) PlaceDefaultBuildings();
    // Needed even after a save has done the same, because a sound load may save nothing at all.
    RefreshCompleteBuilding();

    SortIndex();
    // Runs after all changes to the list, so loaded and default buildings both reach their slots
    // before initRefresh.
    for (Building* building : m_Buildings) slots.SetSlot(building);
    slots.initRefresh();
}

void BuildingManager::PlaceDefaultBuildings() {
    const auto place = [this](const std::vector<int>& ids, BuildingSlotLocateDir direction) {
        // An id's place in the list is its slot number. Taken slots are skipped, so on the first
        // street each load fills only the gaps.
        for (int slot = 0; slot < std::ssize(ids); ++slot) {
            if (IsFree(slot, direction)) AddBuilding(ids[slot], slot, direction, true);
        }
    };
    const StreetData* street = StreetManager::Instance().SelectStreet()->Data();
    place(street->DefaultBuilding_ID_B, Bottom);
    place(street->DefaultBuilding_ID_T, Top);
}

// Each save also rebuilds the operating list and the top grades, so a caller that changes a grade
// or starts a building operating brings them up to date by saving.
void BuildingManager::SaveBulidingData() {
    Stored::SetJson(Config::SAVE_STREET_BUILDING_KEY, Stored::ToList(m_Buildings, &Building::getSaveData));
    RefreshCompleteBuilding();
}

void BuildingManager::RefreshCompleteBuilding() {
    mCompleteBuiings.clear();
    std::ranges::copy_if(m_Buildings, std::back_inserter(mCompleteBuiings), &Building::CheckOperateBuilding);
    SetTypesTotalGrade();
}

// Slots count from 0, so a street with 5 on one side accepts 0 to 4. Buildings under construction
// take up their slot too.
bool BuildingManager::IsFree(int slotIndex, BuildingSlotLocateDir direction) const {
    if (slotIndex < 0 || slotIndex >= StreetManager::Instance().SelectStreet()->SlotCount(direction)) return false;
    return std::ranges::none_of(m_Buildings, [&](const Building* building) {
        return building->SlotIndex == slotIndex && building->SlotDirection == direction;
    });
}

// The list points into mStorage, so that container must not move its elements when it grows.
Building* BuildingManager::Keep(const Building& building) {
    return m_Buildings.emplace_back(&mStorage.emplace_back(building));
}

Building* BuildingManager::AddBuilding(int id, int slotIndex, BuildingSlotLocateDir direction, bool isComplete) {
    const BuildingData* data = BuildingTable::GetData(id);
    // An id without a table row adds nothing and logs no event.
    if (!data) return nullptr;
    GameLayer::LogEvent_Build(id);
    return AddBuilding(Building(*data, slotIndex, direction, isComplete));
}

Building* BuildingManager::AddBuilding(const Building& building) {
    if (!IsFree(building.SlotIndex, building.SlotDirection)) {
        LogError("slot index is error");
        return nullptr;
    }
    // Use the returned pointer from here on: it leads to the stored copy, and changes to the
    // argument no longer count.
    Building* added = Keep(building);
    BuildingSlotManager::Instance()->SetSlot(added);
    SaveBulidingData();
    return added;
}

void BuildingManager::DestroyBuiliding(Building* building) {
    // Null, or a building already destroyed, isn't in the list and ends here, before anything is
    // read through the pointer.
    if (std::ranges::count(m_Buildings, building) == 0) return;
    LogInfo(Format("Destroy Builid id = {0}", building->Data()->id));
    BuildingSlotManager::Instance()->RemoveSlot(building);
    if (GuestManager::HasInstance()) GuestManager::Instance()->DestroyBuilding(building);
    // Slot and guests let go of the building while it is still listed; the guests' Refresh comes
    // after the removal and sees the new list. Only the pointer is erased, and the object stays in
    // mStorage, so the argument remains readable.
    std::erase(m_Buildings, building);
    SaveBulidingData();
    if (GuestManager::HasInstance()) GuestManager::Instance()->Refresh();
    if (m_Buildings.size() == 1 && GameUI::HasInstance()) GameUI::Instance()->POP_BuildingLessWarningPopup(true);
}

void BuildingManager::DestroyAllBuilding() {
    m_Buildings.clear();
    // Saving the empty list also empties the operating list and sets the top grades back to 0.
    SaveBulidingData();
}

// Built from nothing each time, so a grade also falls when its best building goes. Operating
// bottom shops of one type with grades 2 and 4 leave 4, and a type without any stays at 0.
void BuildingManager::SetTypesTotalGrade() {
    TypesTopGrade_B = {};
    TypesTopGrade_T = {};
    for (const Building* building : mCompleteBuiings) {
        auto& grades = building->SlotDirection == Top ? TypesTopGrade_T : TypesTopGrade_B;
        int& grade = grades.at(static_cast<size_t>(building->GetBuildingType()));
        grade = std::max(grade, building->GradeLevel());
    }
}

int BuildingManager::GetTypeBuildingTopGrade(BuildingType type, BuildingSlotLocateDir direction) const {
    if (direction == None) return 1;
    // A type with no operating building holds 0 and is reported as 1, so callers never get a grade
    // below 1.
    return std::max((direction == Top ? TypesTopGrade_T : TypesTopGrade_B).at(static_cast<size_t>(type)), 1);
}

int BuildingManager::GetTotalLevel() const {
    // At least 1, even when nothing operates.
    return std::max(Sum<int>(mCompleteBuiings, &Building::BuildingLevel), 1);
}

int BuildingManager::GetTotalStarGradevalue() const {
    return Sum<int>(mCompleteBuiings, &Building::GradeLevel);
}

int BuildingManager::GetTotalGuest() const {
    return Sum<int>(mCompleteBuiings, &Building::Seat);
}

int BuildingManager::GetAverageTotalGuest() const {
    // Rounded down: 10 seats in 3 operating buildings give 3.
    return FloorToInt(Ratio(static_cast<float>(GetTotalGuest()), static_cast<float>(mCompleteBuiings.size())));
}

int BuildingManager::GetTotalBuildingCountWithDirection(BuildingSlotLocateDir direction, int& other) const {
    const auto count = static_cast<int>(std::ranges::count(mCompleteBuiings, direction, &Building::SlotDirection));
    // Whatever doesn't lie in the given direction counts as other: of 5 operating buildings with 3
    // on top, asking for Top returns 3 and sets other to 2.
    other = static_cast<int>(mCompleteBuiings.size()) - count;
    return count;
}

float BuildingManager::GetBuildingGoldPerSecDefault() const {
    const auto sum = Sum<float>(mCompleteBuiings, &Building::DefualtPricePerSec);
    // Reading the figure also reports it to the records, in whole gold, while the caller gets the
    // unrounded sum.
    RecordManager::Instance().Set(RecordType::GoldPerSec, ToInt64(std::floor(sum)));
    return sum;
}

int64_t BuildingManager::GetAllDefaultGoldPerMin() const {
    // Each building is rounded down before the sum, so two that earn 10.6 each add up to 20.
    return Sum<int64_t>(mCompleteBuiings, &Building::DefaultPricePerMin);
}

float BuildingManager::GetRealtimeAllGoldPerMin() {
    return Sum<float>(mCompleteBuiings, [](const Building* building) {
        BuildingSlot* slot = building->GetSlot();
        // A building without a slot adds nothing, so the sum is 0 outside the game scene.
        return slot ? slot->GetRealTimeTotalPrice() : 0;
    });
}

Building* BuildingManager::GetBestPricepermin() {
    // Reorders the operating list itself, so its order may change under anyone going through it.
    // Buildings that earn the same keep their order, and the first of them wins.
    SortPricePermin(&mCompleteBuiings);
    return mCompleteBuiings.empty() ? nullptr : mCompleteBuiings.front();
}

Building* BuildingManager::GetWorstPricepermin() {
    SortPricePermin(&mCompleteBuiings);
    return mCompleteBuiings.empty() ? nullptr : mCompleteBuiings.back();
}

std::array<int, kBuildingTypeCount> BuildingManager::GetBuildingAllCount() const {
    std::array<int, kBuildingTypeCount> counts{};
    // Counts buildings under construction too, unlike the totals above.
    for (const Building* building : m_Buildings) ++counts.at(static_cast<size_t>(building->GetBuildingType()));
    return counts;
}

BuildingManager::List BuildingManager::GetBuildingListWithType(BuildingSlotLocateDir direction, BuildingType type,
                                                               bool byLevel, bool operatingOnly) {
    // Sorts m_Buildings itself and not a copy, so this choice also sets the order in which the
    // next save writes the records. The list returned keeps that order.
    byLevel ? SortLevel() : SortIndex();
    List found;
    std::ranges::copy_if(m_Buildings, std::back_inserter(found), [&](const Building* building) {
        return building->SlotDirection == direction && building->Suits(type) &&
               (!operatingOnly || building->CheckOperateBuilding());
    });
    return found;
}

// Without a list this sorts m_Buildings, as the two sorts below do. The highest slot comes first,
// so slots 0, 2 and 1 end up as 2, 1, 0.
void BuildingManager::SortIndex(List* list) {
    std::ranges::stable_sort(list ? *list : m_Buildings, std::greater(), &Building::SlotIndex);
}

void BuildingManager::SortLevel(List* list) {
    std::ranges::stable_sort(list ? *list : m_Buildings, std::greater(), &Building::BuildingLevel);
}

// PricePerMin drops fractions of a gold per second, so slow earners can tie at 0; the stable sort
// then leaves them in their earlier order.
void BuildingManager::SortPricePermin(List* list) {
    std::ranges::stable_sort(list ? *list : m_Buildings, std::greater(), &Building::PricePerMin);
}
