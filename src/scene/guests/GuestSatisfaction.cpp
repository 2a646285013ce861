/*
 * Keeps the good and bad guest counts of one building type, separately for the two rows, and shows
 * a popup once a count reaches its limit. AddGoodCount and AddBadCount raise a Tally, run the
 * matching check and then m_callback. A check that goes through sets its flag in the Tally before
 * it opens the popup, so it does not fire again. The constructor and getSaveData carry counts and
 * flags through storage and must agree on the keys.
 */
#include "scene/guests/GuestSatisfaction.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "foundation/ConfigTable.h"
#include "player/VLUser.h"
#include "player/rewards/RewardPoolTable.h"
#include "player/tutorial/TutorialManager.h"
#include "screens/progress/rewards/GoodORBadPopupData.h"
#include "screens/street/hud/GameUI.h"
#include "world/buildings/Building.h"
#include "world/buildings/BuildingManager.h"
#include "world/streets/StreetManager.h"

namespace {

// A null entry becomes Cafe, but a name that the enum lacks throws.
BuildingType ReadType(const Json& stored) {
    if (stored.IsNull()) return BuildingType::Cafe;
    if (const auto type = EnumFromName<BuildingType>(stored.ToText())) return *type;
    throw JsonError("A building type is unknown");
}

// Text that is not a number gives 0, and so does a negative count such as -3.
int ReadCount(const Json& stored) {
    return std::max(ParseInt(stored.ToText()).value_or(0), 0);
}

// Matches the 0 or 1 that getSaveData writes; any other number counts as not shown.
bool ReadFlag(const Json& stored) {
    return stored == Json(1);
}

// The record is looked up again, as the list may have been renewed by then.
bool DeferToTutorialEnd(std::string_view name, void (GuestSatisfaction::*check)(BuildingSlotLocateDir),
                        BuildingType type, BuildingSlotLocateDir dir) {
    // The name differs by check, type and row. True means that the check is put off, and the
    // caller must stop before setting its flag, since the whole check runs again later.
    return TutorialManager::DeferToEnd(Format("{0} {1} {2}", name, NameOf(type), NameOf(dir)), [check, type, dir] {
        if (GuestSatisfaction* record = VLUser::Instance().GetGuestSatisfaction(type)) (record->*check)(dir);
    });
}

}  // namespace

GuestSatisfaction::GuestSatisfaction(const Json& stored)
    : mBuildingType(ReadType(stored["BuildingType"])),
      mBottom{ReadCount(stored["Good_bottom"]), ReadCount(stored["Bad_bottom"]), ReadFlag(stored["ShowWowPopup_B"]),
              ReadFlag(stored["ShowOOPSPopup_B"])},
      mTop{ReadCount(stored["Good_top"]), ReadCount(stored["Bad_top"]), ReadFlag(stored["ShowWowPopup_T"]),
           ReadFlag(stored["ShowOOPSPopup_T"])} {}

Json GuestSatisfaction::getSaveData() const {
    return Json::Map{{"BuildingType", NameOf(mBuildingType)},
                     {"Good_bottom", mBottom.good},
                     {"Bad_bottom", mBottom.bad},
                     {"Good_top", mTop.good},
                     {"Bad_top", mTop.bad},
                     {"ShowWowPopup_T", int{mTop.wowShown}},
                     {"ShowOOPSPopup_T", int{mTop.oopsShown}},
                     {"ShowWowPopup_B", int{mBottom.wowShown}},
                     {"ShowOOPSPopup_B", int{mBottom.oopsShown}}};
}

// Null for a direction other than the two rows, so callers test the result.
GuestSatisfaction::Tally* GuestSatisfaction::TallyOf(BuildingSlotLocateDir dir) {
    switch (dir) {
        case BuildingSlotLocateDir::Bottom: return &mBottom;
        case BuildingSlotLocateDir::Top: return &mTop;
        default: return nullptr;
    }
}

// The callback runs even if the building is of another type and nothing was counted.
void GuestSatisfaction::AddGoodCount(const Building& building) {
    if (Tally* tally = TallyOf(building.SlotDirection); tally && building.GetBuildingType() == mBuildingType) {
        // Added in 64 bits and clamped, so a count at the largest int stays there instead of
        // overflowing.
        tally->good = ClampToInt(int64_t{tally->good} + 1);
        CheckWowPopup(building.SlotDirection);
    }
    Run(m_callback);
}

void GuestSatisfaction::AddBadCount(BuildingType type, BuildingSlotLocateDir dir) {
    if (Tally* tally = TallyOf(dir); tally && type == mBuildingType) {
        tally->bad = ClampToInt(int64_t{tally->bad} + 1);
        CheckOOPSPopup(dir);
    }
    Run(m_callback);
}

bool GuestSatisfaction::IsStreetType() const {
    return StreetManager::Instance().IsStreetBuildType(mBuildingType);
}

int GuestSatisfaction::GoodDefaultLimit() {
    return StreetManager::Instance().SelectStreet()->Data()->GuestDefaultGoodLimit;
}

// For a type that belongs to the street: a default of 10 and an increase of 5 would make 15.
int GuestSatisfaction::GoodActiveLimit() {
    return GoodDefaultLimit() + ConfigTable::GuestGoodActiveIncreaseValue();
}

int GuestSatisfaction::BadDefaultLimit() {
    return StreetManager::Instance().SelectStreet()->Data()->GuestDefaultBadLimit;
}

int GuestSatisfaction::BadActiveLimit() {
    return BadDefaultLimit() + ConfigTable::GuestBadActiveIncreaseValue();
}

void GuestSatisfaction::CheckWowPopup(BuildingSlotLocateDir dir) {
    Tally* tally = TallyOf(dir);
    if (!tally || tally->wowShown || !GameUI::HasInstance()) return;
    const int limit = IsStreetType() ? GoodActiveLimit() : GoodDefaultLimit();
    // Not a test for equality: a count that passed the limit while there was no GameUI still
    // qualifies at the next check.
    if (tally->good < limit) return;
    if (DeferToTutorialEnd("wow", &GuestSatisfaction::CheckWowPopup, mBuildingType, dir)) return;
    tally->wowShown = true;

    const auto data = std::make_shared<GoodORBadPopupData>(mBuildingType, limit, dir == BuildingSlotLocateDir::Top);
    const RewardResult reward = WowReward(dir);
    data->SetRewardValue(reward.RewardType, ClampToInt(reward.Value));
    GameUI::Instance()->POP_Wow(data);
}

const RewardPoolData* GuestSatisfaction::mWowRewardData() {
    return RewardPoolTable::GetData(GoodWowRewardID);
}

// Turns an entry in GoldPerSec into plain gold, by the rate of the first building listed. At 2.5 a
// second a value of 25 gives 62.5, floored to 62; with no building listed it gives 0. A missing
// pool gives an empty result.
RewardResult GuestSatisfaction::WowReward(BuildingSlotLocateDir dir) const {
    const RewardPoolData* pool = mWowRewardData();
    if (!pool) return {};
    BuildingManager& buildings = BuildingManager::Instance();
    // Entries count from 0 and grades from 1, so a top grade of 3 reads entry 2.
    const RewardResult entry = pool->Entry(buildings.GetTypeBuildingTopGrade(mBuildingType, dir) - 1);
    if (entry.RewardType != RewardType::GoldPerSec) return entry;

    const auto best = buildings.GetBuildingListWithType(dir, mBuildingType, true, true);
    const float perSecond = best.empty() ? 0 : best.front()->DefualtPricePerSec();
    return {RewardType::Gold, entry.ID, FloorToInt(perSecond * static_cast<float>(entry.Value))};
}

void GuestSatisfaction::CheckOOPSPopup(BuildingSlotLocateDir dir) {
    Tally* tally = TallyOf(dir);
    // A negative default switches this popup off. It is tested before the increase is added, since
    // -1 and an increase of 5 would otherwise pass as a limit of 4.
    if (!tally || tally->oopsShown || !GameUI::HasInstance() || BadDefaultLimit() < 0) return;
    const int limit = IsStreetType() ? BadActiveLimit() : BadDefaultLimit();
    if (tally->bad < limit) return;
    if (DeferToTutorialEnd("oops", &GuestSatisfaction::CheckOOPSPopup, mBuildingType, dir)) return;
    tally->oopsShown = true;
    GameUI::Instance()->POP_OOPS(
        std::make_shared<GoodORBadPopupData>(mBuildingType, limit, dir == BuildingSlotLocateDir::Top));
}
