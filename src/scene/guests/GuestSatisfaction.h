#pragma once

#include "engine/base/Event.h"
#include "world/buildings/BuildingTypes.h"

class Building;
class Json;

// The guests of one building type who were served and who left unserved, for each row of the street.
class GuestSatisfaction {
public:
    // The pool whose entries are the rewards for happy guests, by building grade.
    static constexpr int GoodWowRewardID = 31;

    explicit GuestSatisfaction(BuildingType type) : mBuildingType(type) {}
    // Throws for a damaged record.
    explicit GuestSatisfaction(const Json& stored);
    Json getSaveData() const;

    BuildingType GetBuildingType() const { return mBuildingType; }
    int GetGoodCount_Bottom() const { return mBottom.good; }
    int GetBadCount_Bottom() const { return mBottom.bad; }
    int GetGoodCount_Top() const { return mTop.good; }
    int GetBadCount_Top() const { return mTop.bad; }

    // Guests of other types are not counted.
    void AddGoodCount(const Building& building);
    void AddBadCount(BuildingType type, BuildingSlotLocateDir dir);

    // Runs after every report, counted or not.
    Action m_callback;

private:
    struct Tally {
        int good = 0;
        int bad = 0;
        bool wowShown = false;
        bool oopsShown = false;
    };

    // Null for anything but the two rows.
    Tally* TallyOf(BuildingSlotLocateDir dir);

    BuildingType mBuildingType;
    Tally mBottom;
    Tally mTop;
};
