/*
 * Tracks open building slots, guest satisfaction, marks for new buildings, the price of the basic
 * draw, rebirth bonuses and the reward for the last street. Members hold the working values, and
 * the save methods write them under separate keys. Slot limits, first slots and new marks depend
 * on the selected street, so `StreetManager` must have one selected before those methods are
 * called. Loads repair what they read, and some write the result back at once.
 */
#include "player/record/StreetProgress.h"

#include <cmath>

#include "engine/base/Logging.h"
#include "engine/base/Math.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Stored.h"
#include "player/VLUser.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/GameLayer.h"
#include "scene/camera/ExpandCameraScript.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "screens/street/hud/GameUI.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlot.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/buildings/BuildingTable.h"
#include "world/office/MyOfficeBoxAwardManager.h"
#include "world/streets/StreetManager.h"

namespace {

// Upper bounds for both rows, used where the street's own limits are not consulted, as in
// `LoadBuildingSlot`.
constexpr int kMostBottomSlots = 10;
constexpr int kMostTopSlots = 9;

const Street& SelectedStreet() {
    return *StreetManager::Instance().SelectStreet();
}

void PresentNewSlot(int slot, BuildingSlotLocateDir row) {
    GameLayer::Instance()->CameraEndPositionRefresh();
    // Without a slot object the tutorial gets no target, but the popup still opens.
    if (BuildingSlot* opened = BuildingSlotManager::Instance()->GetSlot(row, slot)) {
        TutorialManager::AimChain(TutorialType::BulidingSlot, opened->mCenterAnchor, opened,
                                  &BuildingSlot::OnClickEmpty);
    }
    // Captures by value, because the popup may run it after this function has returned.
    const auto show = [slot, row] { GameLayer::Instance()->mCameraController->CameraForceMove(slot, row); };
    GameUI::Instance()->POP_BuildingSlotOpenPopup(show,
                                                  [] { TutorialManager::DoTutorialTypes(TutorialType::BulidingSlot); });
}

}  // namespace

int& StreetProgress::OpenSlots(BuildingSlotLocateDir row) {
    // Any row other than `Bottom` yields the top row's count, so `None` has to be handled by the
    // caller.
    return row == BuildingSlotLocateDir::Bottom ? mBuildingSlotCounts_B : mBuildingSlotCounts_T;
}

int StreetProgress::GetBuildingSlotCount(BuildingSlotLocateDir row) {
    if (row == BuildingSlotLocateDir::None) return BuildingOpenSlotCount();
    int& open = OpenSlots(row);
    // The street is known only now. A count beyond its length would also open landscape slots that it never gives.
    const int first = SelectedStreet().OpenSlot();
    // With 3 first slots on a street, a count of 1 is raised to 3 and a count of 5 stays, if the
    // row has room for it. Where `Within` gives no value, the row falls back to the first slots.
    const int reachable = std::max(
        Stored::Within(Config::SAVE_BUILDING_SLOT_KEY, open, 0, SelectedStreet().SlotCount(row)).value_or(first),
        first);
    // Saves only on a change, since this getter may be called often.
    if (open != reachable) {
        open = reachable;
        SaveBuildingSlot();
    }
    return open;
}

int StreetProgress::GetMaxSlotCount(BuildingSlotLocateDir row) const {
    switch (row) {
        case BuildingSlotLocateDir::Bottom: return SelectedStreet().MaxSlot();
        case BuildingSlotLocateDir::Top: return std::clamp(SelectedStreet().MaxSlot(), 0, kMostTopSlots);
        // For both rows together this is 10 + 9 = 19, whatever the street.
        default: return kMostBottomSlots + kMostTopSlots;
    }
}

float StreetProgress::GetMaxCameraSlotPositionCount() const {
    return static_cast<float>(SelectedStreet().MaxSlot());
}

bool StreetProgress::CheckBuildingSlot(BuildingSlotLocateDir row) const {
    const std::vector<int>& needed = ConfigTable::BuildingSlotOpenSlotLevels();
    const int open = row == BuildingSlotLocateDir::Bottom ? mBuildingSlotCounts_B : mBuildingSlotCounts_T;
    // The number of open slots is the index of the next requirement: with 3 open, `needed[3]`
    // applies. Past the end of the table no further slot can be earned.
    if (open >= std::ssize(needed)) return false;
    int levels = 0;
    for (const Building* building : BuildingManager::Instance().CompleteBuildings()) {
        // Only completed buildings of this row count, and their levels are summed: levels 4, 3 and
        // 5 meet a requirement of 12.
        if (building->SlotDirection == row) levels += building->BuildingLevel();
    }
    return levels >= needed[static_cast<size_t>(open)];
}

void StreetProgress::AddBuildingSlot(BuildingSlotLocateDir row) {
    // A reference, so the increment below changes the member that `SaveBuildingSlot` writes.
    int& open = OpenSlots(row);
    if (!CheckBuildingSlot(row) || open >= SelectedStreet().SlotCount(row)) return;
    ++open;
    // Slots are numbered from 0: when the count goes from 3 to 4, the new slot is number 3.
    if (GameLayer::HasInstance()) PresentNewSlot(open - 1, row);
    BuildingSlotManager::Instance()->RefreshController(row);
    SaveBuildingSlot();
}

void StreetProgress::InitBuildingSlot() {
    // Changes only the store; the counts in memory stay as they are until `LoadBuildingSlot` runs.
    Prefs::SetString(Config::SAVE_BUILDING_SLOT_KEY, "");
}

void StreetProgress::SaveBuildingSlot() const {
    // The order matters: `LoadBuildingSlot` takes the first number for the bottom row and the last
    // for the top.
    Stored::SetInts(Config::SAVE_BUILDING_SLOT_KEY, std::array{mBuildingSlotCounts_B, mBuildingSlotCounts_T});
}

void StreetProgress::LoadBuildingSlot() {
    const std::vector<int> counts = Stored::GetInts(Config::SAVE_BUILDING_SLOT_KEY);
    // Only the fixed bounds apply here, so a stored 12 becomes 10; `GetBuildingSlotCount` later
    // checks against the street. A row without a stored number starts with one slot.
    mBuildingSlotCounts_B = counts.empty() ? 1 : std::clamp(counts.front(), 0, kMostBottomSlots);
    mBuildingSlotCounts_T = counts.size() < 2 ? 1 : std::clamp(counts.back(), 0, kMostTopSlots);
    if (counts.empty()) SaveBuildingSlot();
}

GuestSatisfaction* StreetProgress::GetGuestSatisfaction(BuildingType type) {
    const auto found = std::ranges::find(guestSatisfactions, type, &GuestSatisfaction::GetBuildingType);
    // The pointer leads into the vector, so anything that clears or grows the list makes it
    // invalid. Null means that the type has no entry.
    return found == guestSatisfactions.end() ? nullptr : &*found;
}

int StreetProgress::GetGoodCount(BuildingType type, BuildingSlotLocateDir row) {
    const GuestSatisfaction* entry = GetGuestSatisfaction(type);
    // A type without an entry counts as 0, so callers need no check of their own.
    if (!entry) return 0;
    return row == BuildingSlotLocateDir::Bottom ? entry->GetGoodCount_Bottom() : entry->GetGoodCount_Top();
}

int StreetProgress::GetBadCount(BuildingType type, BuildingSlotLocateDir row) {
    const GuestSatisfaction* entry = GetGuestSatisfaction(type);
    if (!entry) return 0;
    return row == BuildingSlotLocateDir::Bottom ? entry->GetBadCount_Bottom() : entry->GetBadCount_Top();
}

void StreetProgress::AddGoodCount(const Building* building) {
    if (!building) return;
    // The building is offered to all entries, and `GuestSatisfaction` handles it from there.
    for (GuestSatisfaction& entry : guestSatisfactions) entry.AddGoodCount(*building);
}

void StreetProgress::AddBadCount(BuildingType type, BuildingSlotLocateDir row) {
    for (GuestSatisfaction& entry : guestSatisfactions) entry.AddBadCount(type, row);
}

void StreetProgress::InitGuestSatisfaction() {
    // The store has to be reset before the load, which reads the same key and could otherwise
    // bring back today's counts.
    Prefs::SetString(Config::SAVE_GUEST_SATISFACTION_KEY, "");
    LoadGuestSatisfaction();
}

void StreetProgress::SaveGuestSatisFaction() const {
    if (!VLUser::Instance().MaySave()) return;
    Stored::SetJson(Config::SAVE_GUEST_SATISFACTION_KEY,
                    Stored::ToList(guestSatisfactions, &GuestSatisfaction::getSaveData));
}

void StreetProgress::LoadGuestSatisfaction() {
    guestSatisfactions.clear();
    bool sound = true;
    // Compares dates, not hours: quitting at 23:50 and returning at 00:10 drops the counts. The
    // user's quit time must therefore be loaded before this runs. A clock set back still loads the
    // stored list.
    if (WallClock::Today() <= VLUser::Instance().QuitTime().Date()) {
        guestSatisfactions = Stored::GetRecordsByRow<GuestSatisfaction>(Config::SAVE_GUEST_SATISFACTION_KEY,
                                                                        &GuestSatisfaction::GetBuildingType, sound);
    }
    // Taken before the gaps are filled, so that the comparison below notices added entries.
    const size_t loaded = guestSatisfactions.size();
    for (int i = 0; i < kBuildingTypeCount; ++i) {
        const auto type = static_cast<BuildingType>(i);
        // Afterwards the lookup succeeds for all types below `kBuildingTypeCount`, including those
        // that the stored list lacked.
        if (!GetGuestSatisfaction(type)) guestSatisfactions.emplace_back(type);
    }
    // A damaged or completed list is written back, so that the next load finds it whole.
    if (!sound || guestSatisfactions.size() > loaded) SaveGuestSatisFaction();
}

bool StreetProgress::GetBuildingType(BuildingType type) const {
    // The cast turns a negative type into a huge index, and `None` equals the array's size, so
    // both fail the test and end in the log with false.
    if (const auto index = static_cast<size_t>(type); index < buildingTypeCheck.size()) return buildingTypeCheck[index];
    LogError("GetBuildingType :: Building TYpe None");
    return false;
}

void StreetProgress::SetBuildingNewCheck(int typeIndex) {
    // The index comes as a plain number, so both ends are checked; one out of range changes and
    // saves nothing.
    if (typeIndex < 0 || typeIndex >= std::ssize(buildingTypeCheck)) return;
    buildingTypeCheck[static_cast<size_t>(typeIndex)] = false;
    SaveBuildingCheck();
}

void StreetProgress::InitBuildingNewCheck() {
    // `LoadBuildingCheck` raises the flag when nothing is stored. It is lowered here, so a second
    // call does not bring back marks that the player has cleared.
    if (!IsInitBuildingCheck) return;
    IsInitBuildingCheck = false;
    // `SettingBuildingCheck` only sets marks, so those of the previous street have to be cleared
    // first.
    buildingTypeCheck = {};
    SettingBuildingCheck();
    SaveBuildingCheck();
}

void StreetProgress::SettingBuildingCheck() {
    for (const BuildingData& row : BuildingTable::Datas()) {
        // `None` has no place in the array, and `at` would throw on it.
        if (row.OpenStreetIndex != SelectedStreet().Id() || row.BuildType == BuildingType::None) continue;
        buildingTypeCheck.at(static_cast<size_t>(row.BuildType)) = true;
    }
}

void StreetProgress::SaveBuildingCheck() const {
    Stored::SetInts(Config::SAVE_BUILDING_CHECK_KEY,
                    std::vector<int>(buildingTypeCheck.begin(), buildingTypeCheck.end()));
}

void StreetProgress::LoadBuildingCheck() {
    const std::vector<int> marks = Stored::GetInts(Config::SAVE_BUILDING_CHECK_KEY);
    // No marks ask for a rebuild through `InitBuildingNewCheck`. A list of the wrong length is
    // logged and leaves both the marks and the flag untouched.
    if (marks.empty()) {
        IsInitBuildingCheck = true;
    } else if (marks.size() != buildingTypeCheck.size()) {
        LogError("Bulding Check Lenght Error");
    } else {
        IsInitBuildingCheck = false;
        // Only 1 sets a mark; any other number reads as cleared.
        std::ranges::transform(marks, buildingTypeCheck.begin(), [](int mark) { return mark == 1; });
    }
}

int StreetProgress::GetBasicGachaPriceValue() const {
    const int first = ConfigTable::BasicGachaPriceInit();
    const int risen = ClampToInt(first + int64_t{m_BasicCount} * ConfigTable::BasicGachaPriceIncresement());
    // With a first price of 100, a step of 50 and a maximum of 250, two draws give 200 and five
    // give 250 instead of 350. The outer `max` keeps the price from falling below the first one,
    // even if the maximum is set lower.
    return std::max(first, std::min(risen, ConfigTable::BasicGachaPriceMax()));
}

void StreetProgress::PurchaseBasicGacha() {
    // Added in 64 bits, so a count at the top of `int` stays there instead of overflowing.
    m_BasicCount = ClampToInt(int64_t{m_BasicCount} + 1);
    SaveBasicGacha();
}

void StreetProgress::SaveBasicGacha() const {
    Prefs::SetInt(Config::SAVE_BASIC_GACHA_COUNT, m_BasicCount);
}

void StreetProgress::LoadBasicGacha() {
    m_BasicCount = Stored::GetCount(Config::SAVE_BASIC_GACHA_COUNT);
    // Writes back the count as `GetCount` returned it, so store and memory agree.
    SaveBasicGacha();
}

namespace {

// What a rebirth from the street adds to the bonus.
float RebirthBonus(int streetId) {
    // Streets up to the limit earn just the default. With a limit of 3, a step of 0.5 and a
    // default of 1, street 5 gives 2 * 0.5 + 1 = 2.
    const int streetsBeyond = std::max(streetId - ConfigTable::StreetReStartLimitID(), 0);
    return ConfigTable::StreetReStartAddValue() * static_cast<float>(streetsBeyond) +
           ConfigTable::StreetReStartDefaultValue();
}

}  // namespace

bool StreetProgress::IsReachableSellBuff(float bonus) {
    // `isfinite` rejects NaN as well as both infinities.
    return std::isfinite(bonus) && bonus >= 0;
}

void StreetProgress::SetBuffValue(int streetId) {
    mSellCount = ClampToInt(int64_t{mSellCount} + 1);
    // The bonus accumulates over rebirths rather than being replaced: 1.5 followed by 2 gives 3.5.
    mSellBuff += RebirthBonus(streetId);
    GameLayer::LogEvent_SellStreet(mSellCount);
    SaveReStartBuff();
}

void StreetProgress::SaveReStartBuff() const {
    Prefs::SetFloat(Config::SAVE_REBIRTH_BUFF_VALUE, mSellBuff);
    Prefs::SetInt(Config::SAVE_REBIRTH_COUNT, mSellCount);
}

void StreetProgress::LoadReStartBuff() {
    mSellBuff = Prefs::GetFloat(Config::SAVE_REBIRTH_BUFF_VALUE);
    // Every rebirth adds to it, also once the count has reached its top.
    if (!IsReachableSellBuff(mSellBuff)) {
        Stored::ReportDamage(Config::SAVE_REBIRTH_BUFF_VALUE, "It is out of range");
        mSellBuff = 0;
        // JSON has no infinity, so a backup that held one could never be restored.
        Prefs::SetFloat(Config::SAVE_REBIRTH_BUFF_VALUE, mSellBuff);
    }
    mSellCount = Stored::GetCount(Config::SAVE_REBIRTH_COUNT);
}

void StreetProgress::LoadStreet7Reward() const {
    const int stored = Prefs::GetInt(Config::SAVE_STREET_7th_REWARD);
    // Both regular values need no repair, and nothing is written for them.
    if (stored == 0 || stored == 1) return;
    // The check takes any number but 0 for a reward given, and so it is stored.
    Stored::ReportDamage(Config::SAVE_STREET_7th_REWARD, "It is neither 0 nor 1");
    Stored::SetFlag(Config::SAVE_STREET_7th_REWARD, true);
}

void StreetProgress::IsStreet7RewardCheck() {
    // The condition is completing the street before the last one.
    if (!MyOfficeBoxAwardManager::Instance().IsStreetComplete(StreetManager::kLastStreet - 1)) return;
    if (Prefs::GetInt(Config::SAVE_STREET_7th_REWARD) != 0) return;
    LogInfo("Street 7 Reward");
    // Stored before the popup opens, so a repeated call finds the flag set and stops above.
    Stored::SetFlag(Config::SAVE_STREET_7th_REWARD, true);
    GameUI::Instance()->POP_Street7Reward(std::make_shared<RewardPopupData>(0, ConfigTable::Street7Reward(), 0, false));
}
