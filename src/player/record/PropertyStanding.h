#pragma once

#include <map>
#include <vector>

#include "foundation/Stored.h"
#include "world/streets/Property.h"

// The player's property points, and their place among the rivals.
class PropertyStanding {
public:
    // The place at which the player starts.
    static constexpr int BaseDavidRank = PropertyData::kPlayerRanking;

    // The points of all runs, of this run, of this run's streets in id order, and of the selected street.
    int TotalMyPropertyValue() const { return mTotalPoint; }
    int CurrentPropertyValue() const;
    const std::vector<int>& GetMyPropertyPointsvalues() const { return mypointsvalues; }
    int MyCurrentPropertyPoint() const { return myCurrentPropertyPoint; }

    // The best place reached so far, from 1.
    int MyRanking() const { return myRanking; }
    // Everyone by place; empty until the first `SetPropertyPoint`.
    const std::map<int, Property>& PropertyRanking() const { return mPropertyRanking; }

    // Values the selected street anew and ranks the player.
    void SetPropertyPoint();
    void PropertyListSetting();
    // A rebirth starts a run without points.
    void InitMyPropertyPoint();
    void SavePropertyPoint() const;
    void LoadPropertyPoint();
    // The places from the first to the last of the ranking; a fresh game starts at the base rank.
    static Stored::IntRange RankingRange();

private:
    std::vector<int> mypointsvalues;
    int myCurrentPropertyPoint = 0;
    int myRanking = BaseDavidRank;
    int mTotalPoint = 0;
    std::vector<Property> mPoints;
    std::map<int, Property> mPropertyRanking;
};
