#pragma once

#include "engine/base/Event.h"
#include "world/buildings/BuildingTypes.h"

class Building;
class Json;
class RewardPoolData;
struct RewardResult;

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

    // Each opens its popup once for a row, when the row's count has reached the limit.
    void CheckWowPopup(BuildingSlotLocateDir dir);
    void CheckOOPSPopup(BuildingSlotLocateDir dir);
    // The active limits hold for a type that the street favours.
    bool IsStreetType() const;
    static int GoodDefaultLimit();
    static int GoodActiveLimit();
    // Negative on a street that never warns.
    static int BadDefaultLimit();
    static int BadActiveLimit();
    static const RewardPoolData* mWowRewardData();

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
    RewardResult WowReward(BuildingSlotLocateDir dir) const;

    BuildingType mBuildingType;
    Tally mBottom;
    Tally mTop;
};
