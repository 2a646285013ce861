/*
 * Runs one timed mission at a time, chosen from a list built on the mission table. Three
 * introductory missions come first, in a fixed order, and after them the choice is random. Game
 * events enter through `SetTimeMissionValue` or `SetTimeMissionGuest`, and those that match the
 * selected mission reach `Count`, which adds progress, saves and refreshes the gauge. The
 * selection is a pointer into the list, so it has to be looked up again whenever the list is
 * rebuilt.
 */
#include "player/record/TimeMissionRunner.h"

#include <array>

#include "engine/base/Random.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/VLUser.h"
#include "screens/street/hud/GameUI.h"
#include "world/streets/StreetManager.h"

namespace {

// What each introductory mission counts. Their rows follow `kIntroductionBaseId`.
constexpr std::array kIntroduction = {TimeMissionType::GuestEntranceCount, TimeMissionType::UpgradeBuilding,
                                      TimeMissionType::GetGoldCount};
// Introductory numbers start at 1, so their rows are 101 to 103.
constexpr int kIntroductionBaseId = 100;
// One past the last introductory number, here 4; `firstTimemission` stays at it once the
// introduction is done.
constexpr int kIntroductionOver = std::ssize(kIntroduction) + 1;

// The rows that `GetTimeMissionData` can ask for: introductory ones, and those whose ids lie below
// the number of types.
bool IsSelectable(const TimeMissionData& row) {
    return row.Type == TimeMissionType::FirstMission || row.id < EnumCount<TimeMissionType>();
}

}  // namespace

void TimeMissionRunner::ActiveTimemission() {
    if (!mSelectTimemission) return;
    // Must precede the activation, because an active mission is no longer exchanged.
    mSelectTimemission = CheckGuestAttract_ReSetting();
    mSelectTimemission->ActiveTimeMission();
    RemainTimeSetting(mSelectTimemission->Time());
    SaveTimeMission();
}

void TimeMissionRunner::SavePauseTimeMission() {
    const TimeSpan left = mFinishTime - WallClock::Now();
    // A mission whose time has run out is not paused, so no zero or negative remainder is stored.
    if (!IsActiveTimeMission() || left <= TimeSpan() || !VLUser::Instance().MaySave()) return;
    mSelectTimemission->SaveTimeSpan(left);
    SaveTimeMission();
}

void TimeMissionRunner::ResumeTimeMission() {
    // A load empties the finish time, so nothing is resumed until a countdown has been set again.
    if (IsActiveTimeMission() && mFinishTime != DateTime()) RemainTimeSetting(mSelectTimemission->Time());
}

void TimeMissionRunner::DeActiveTimemission() {
    // The old mission is deactivated while it is still selected; the change that follows then
    // saves the list.
    if (mSelectTimemission) mSelectTimemission->DeActiveTimemission();
    ChangeNewTimeMission();
}

void TimeMissionRunner::ChangeNewTimeMission() {
    mSelectTimemission = GetNewTimeMission();
    SaveTimeMission();
}

void TimeMissionRunner::SetFirstTimemission() {
    firstTimemission = std::min(firstTimemission + 1, kIntroductionOver);
    SavefirstTimemission();
}

void TimeMissionRunner::SetTimeMissionValue(TimeMissionType type, int amount) {
    // Guest attraction is left to `SetTimeMissionGuest`, which also knows the building type.
    // `IsCounted` dereferences the selection, so it has to come after the active check.
    if (type != TimeMissionType::GuestAttractCount && IsActiveTimeMission() && IsCounted(type)) Count(amount);
}

void TimeMissionRunner::SetTimeMissionGuest(BuildingType type, int amount) {
    if (!mSelectTimemission) return;
    const TimeMissionData& row = *mSelectTimemission->Data();
    if (row.Type == TimeMissionType::GuestAttractCount && row.TargetID == static_cast<int>(type)) Count(amount);
}

bool TimeMissionRunner::IsCounted(TimeMissionType type) const {
    const TimeMissionType wanted = mSelectTimemission->Data()->Type;
    if (type == wanted) return true;
    // A first mission counts what its step asks for: step 2 reads index 1, `UpgradeBuilding`. The
    // test against `kIntroductionOver` has to come first, since step 4 would read past the array.
    return wanted == TimeMissionType::FirstMission && firstTimemission < kIntroductionOver &&
           type == kIntroduction[static_cast<size_t>(firstTimemission - 1)];
}

void TimeMissionRunner::Count(int amount) {
    // A complete mission gains no more progress and needs no save, but the gauge is still
    // refreshed.
    if (!mSelectTimemission->IsComplete()) {
        mSelectTimemission->AddValue(amount);
        SaveTimeMission();
    }
    if (GameUI::HasInstance()) GameUI::Instance()->TimeMission_GaugeRefresh();
}

const TimeMissionData* TimeMissionRunner::GetTimeMissionData() const {
    // Step 2 gives row 102; from step 4 on, the id is drawn at random.
    return TimeMissionTable::GetData(firstTimemission < kIntroductionOver
                                         ? kIntroductionBaseId + firstTimemission
                                         : GameRandom().Range(1, EnumCount<TimeMissionType>()));
}

TimeMission* TimeMissionRunner::GetNewTimeMission() {
    return FindMission(GetTimeMissionData());
}

TimeMission* TimeMissionRunner::FindMission(const TimeMissionData* row) {
    // Compares row addresses, so `row` must point into the mission table itself, not to a copy.
    const auto found = std::ranges::find(mTimemissionList, row, &TimeMission::Data);
    return found == mTimemissionList.end() ? nullptr : &*found;
}

TimeMission* TimeMissionRunner::CheckGuestAttract_ReSetting() {
    // Returns the present selection, which may be null, when there is nothing to exchange or the
    // mission is already running.
    if (!mSelectTimemission || IsActiveTimeMission()) return mSelectTimemission;
    const TimeMissionData& row = *mSelectTimemission->Data();
    if (row.Type != TimeMissionType::GuestAttractCount) return mSelectTimemission;

    const int favoured = static_cast<int>(StreetManager::Instance().GetGuestStreetBuildType());
    // Guest missions are aimed at one building type. If the street favours type 4 and the selected
    // mission targets 2, the list is searched for target 4; without a match the selection stays.
    if (row.TargetID == favoured) return mSelectTimemission;
    for (TimeMission& mission : mTimemissionList) {
        if (mission.Data()->TargetID == favoured) return &mission;
    }
    return mSelectTimemission;
}

void TimeMissionRunner::SaveTimeMission() const {
    Stored::SetListLater(Config::SAVE_TIMEMISSION_KEY, mTimemissionList);
    // An id of 0 stands for no selection.
    Prefs::SetInt(Config::SAVE_SELECT_TIMEMISSION_ID, mSelectTimemission ? mSelectTimemission->ID() : 0);
}

void TimeMissionRunner::LoadTimeMission() {
    // Needed first, since `ChangeNewTimeMission` below chooses by the introductory step.
    LoadfirstTimemission();
    bool sound = true;
    mTimemissionList = Stored::GetRecordsByRow<TimeMission>(Config::SAVE_TIMEMISSION_KEY, &TimeMission::Data, sound);
    // A stored list gains no new rows, but for those that the selection cannot do without.
    const bool fresh = mTimemissionList.empty();
    for (const TimeMissionData& row : TimeMissionTable::Datas()) {
        if (fresh || (IsSelectable(row) && !FindMission(&row))) mTimemissionList.emplace_back(&row);
    }

    mFinishTime = {};
    // Looked up only now that the list is complete, because `emplace_back` can move the missions
    // and leave earlier pointers dangling.
    mSelectTimemission = FindMission(TimeMissionTable::GetData(Prefs::GetInt(Config::SAVE_SELECT_TIMEMISSION_ID)));
    if (!mSelectTimemission) {
        // Saves as well, so the damaged-list branch is needed only when the stored selection was
        // found.
        ChangeNewTimeMission();
    } else if (!sound) {
        SaveTimeMission();
    }
}

Stored::IntRange TimeMissionRunner::FirstTimemissionRange() {
    // Runs from 1 to 4, so a loaded step minus 1 is a valid index into `kIntroduction` unless the
    // introduction is over.
    return {.fallback = 1, .least = 1, .most = kIntroductionOver};
}

void TimeMissionRunner::SavefirstTimemission() const {
    Prefs::SetInt(Config::TIMEMISSION_FIRST_ID, firstTimemission);
}

void TimeMissionRunner::LoadfirstTimemission() {
    firstTimemission = Stored::GetInt(Config::TIMEMISSION_FIRST_ID, FirstTimemissionRange());
}
