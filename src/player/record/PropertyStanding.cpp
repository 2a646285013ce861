/*
 * Values the selected street, adds up the points of all streets and earlier runs, and ranks the
 * player among the rivals. `SetPropertyPoint` drives this: it updates the street's entry and the
 * total, then `PropertyListSetting` sorts, places and saves. Loading restores the street points
 * and the best place, but the total and the ranking stay unset until `SetPropertyPoint` runs.
 */
#include "player/record/PropertyStanding.h"

#include <numeric>
#include <utility>

#include "engine/base/Math.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Stored.h"
#include "player/RecordManager.h"
#include "scene/GameLayer.h"
#include "screens/street/hud/GameUI.h"
#include "world/buildings/BuildingManager.h"
#include "world/streets/StreetManager.h"

namespace {

int PointsOfEarlierRuns() {
    return ClampToInt(RecordManager::Instance().Get(RecordType::PropertyPoint));
}

}  // namespace

int PropertyStanding::CurrentPropertyValue() const {
    return ClampToInt(int64_t{mTotalPoint} - PointsOfEarlierRuns());
}

void PropertyStanding::SetPropertyPoint() {
    const int64_t levels = std::max(BuildingManager::Instance().GetTotalLevel(), 1);
    myCurrentPropertyPoint = ClampToInt(levels * ConfigTable::PropertyPointMultiple());
    // Street ids start at 1, entries at 0. The list must have been sized by a load or by
    // `InitMyPropertyPoint`, or `at` throws.
    mypointsvalues.at(static_cast<size_t>(StreetManager::Instance().SelectStreet()->Id() - 1)) = myCurrentPropertyPoint;
    // The sum starts from the earlier runs and is made in 64 bits, so it is clamped rather than
    // overflowing.
    mTotalPoint =
        ClampToInt(std::accumulate(mypointsvalues.begin(), mypointsvalues.end(), int64_t{PointsOfEarlierRuns()}));
    GameLayer::LogEvent_Property(mTotalPoint);
    PropertyListSetting();
}

void PropertyStanding::PropertyListSetting() {
    const bool firstRanking = mPoints.empty();
    if (firstRanking) {
        for (const PropertyData& row : PropertyTable::Datas()) mPoints.emplace_back(row);
    }
    for (Property& entry : mPoints) {
        if (entry.IsDavid()) entry.PropertyPoint = mTotalPoint;
    }
    // Highest points first; being stable, the sort leaves entries with equal points in their
    // previous order.
    std::ranges::stable_sort(mPoints, std::greater(), &Property::PropertyPoint);

    int place = 0;
    int myPlace = myRanking;
    for (const Property& entry : mPoints) {
        mPropertyRanking.insert_or_assign(++place, entry);
        if (entry.IsDavid()) myPlace = place;
    }
    // The first ranking is made as the game opens, which is no moment for a fanfare.
    if (!firstRanking && myPlace < myRanking) {
        // Only a better place gets here: a move from 8 to 6 is announced and kept, while a later
        // fall to 7 leaves the stored rank at 6.
        const int previous = std::exchange(myRanking, myPlace);
        if (GameUI::HasInstance()) GameUI::Instance()->ChangeRanking(previous, myRanking);
    }
    SavePropertyPoint();
}

void PropertyStanding::InitMyPropertyPoint() {
    mypointsvalues.assign(StreetTable::Datas().size(), 0);
    SavePropertyPoint();
}

void PropertyStanding::SavePropertyPoint() const {
    Stored::SetInts(Config::SAVE_MYPROPERTY_POINTS, mypointsvalues);
    Prefs::SetInt(Config::SAVE_MYPROPERTY_RANK, myRanking);
}

void PropertyStanding::LoadPropertyPoint() {
    mypointsvalues = Stored::GetInts(Config::SAVE_MYPROPERTY_POINTS);
    // Fits the list to the street table: missing streets get 0, surplus ones are dropped.
    mypointsvalues.resize(StreetTable::Datas().size());
    for (int& points : mypointsvalues) {
        points = std::max(points, 0);
        // The last street with points wins: points of 40, 90, 0 leave 90 as the current value.
        if (points != 0) myCurrentPropertyPoint = points;
    }
    myRanking = Stored::GetInt(Config::SAVE_MYPROPERTY_RANK, RankingRange());
}

Stored::IntRange PropertyStanding::RankingRange() {
    const int lastPlace = std::max(static_cast<int>(PropertyTable::Datas().size()), BaseDavidRank);
    return {.fallback = BaseDavidRank, .least = 1, .most = lastPlace};
}
