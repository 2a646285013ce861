#include "player/record/MissionCalendar.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/VLUser.h"

namespace {

constexpr int kGroupSize = 5;
constexpr size_t kDrawnFromFirstGroup = 3;
constexpr size_t kDrawn = 5;

bool IsSoundDraw(const std::vector<int>& positions) {
    return positions.size() == kDrawn && std::ranges::all_of(positions, [&](int position) {
               return position >= 0 && position < 2 * kGroupSize && std::ranges::count(positions, position) == 1;
           });
}

}  // namespace

const std::vector<int>& MissionCalendar::GetRandomDayIndex(bool& isinit) {
    isinit = CheckInitDayMission();
    if (isinit) SaveDayMissionIndex();
    return mDayMissionsRandom;
}

std::vector<int> MissionCalendar::GetRandomDayindexValue() {
    std::vector<int> positions;
    while (positions.size() < kDrawn) {
        const int first = positions.size() < kDrawnFromFirstGroup ? 0 : kGroupSize;
        const int position = GameRandom().Range(first, first + kGroupSize);
        if (std::ranges::count(positions, position) == 0) positions.push_back(position);
    }
    return positions;
}

void MissionCalendar::SaveDayMissionIndex() {
    mDayMissionsRandom = GetRandomDayindexValue();
    Stored::SetInts(Config::SAVE_DAYMISSION_INDEX, mDayMissionsRandom);
    mDayMissionDate = WallClock::Today();
    SaveDayMissionDate();
}

void MissionCalendar::SaveDayMissionDate() const {
    Stored::SetDate(Config::SAVE_DAYMISSION_DATE, mDayMissionDate);
}

void MissionCalendar::LoadDayMissionDate() {
    mDayMissionDate = Stored::GetDay(Config::SAVE_DAYMISSION_DATE, VLUser::Instance().QuitTime()).value_or(DateTime());
}

void MissionCalendar::LoadDayMissionIndex() {
    mDayMissionsRandom = Stored::GetInts(Config::SAVE_DAYMISSION_INDEX);
    if (IsSoundDraw(mDayMissionsRandom)) return;
    if (!mDayMissionsRandom.empty()) Stored::ReportDamage(Config::SAVE_DAYMISSION_INDEX, "It is not a day's draw");
    // Forgetting the date makes the next check draw, instead of listing one mission five times.
    mDayMissionsRandom.assign(kDrawn, 0);
    mDayMissionDate = {};
}

bool MissionCalendar::CheckInitWeekData() {
    const DateTime today = WallClock::Today();
    if (today == mWeekDate) return false;
    const bool newWeek = today > mWeekDate.Date() && today.DayOfWeek() == Weekday::Monday;
    mWeekDate = today;
    SaveWeekMissionDate();
    return newWeek;
}

void MissionCalendar::SaveWeekMissionDate() const {
    Stored::SetDate(Config::SAVE_WEEKMISSION_DATE, mWeekDate);
}

void MissionCalendar::LoadWeekMissionDate() {
    mWeekDate = Stored::GetDay(Config::SAVE_WEEKMISSION_DATE, VLUser::Instance().QuitTime()).value_or(DateTime());
}
