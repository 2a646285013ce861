/*
 * Works out what one shop holds and earns from its table row, its three stats and its grade.
 * Buff_Price adds the street, grade, landscape and player bonuses to the price stat, and the
 * income figures that include buffs build on it. Building stores none of these results, so a new
 * level, grade or buff shows in the next call. A save record holds levels and not values, and
 * loading limits them by the grade.
 */
#include "world/buildings/Building.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/base/Math.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/VLUtil.h"
#include "player/VLUser.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/streets/StreetManager.h"

namespace {

// Text that doesn't parse counts as 0, so one damaged number doesn't cost the whole record.
int LenientInt(const Json& value) {
    return ParseInt(value.ToText()).value_or(0);
}

// An unreadable grade becomes 1, and one above the maximum is cut down: with a maximum of 5, a
// stored 9 loads as 5.
int StoredGrade(const Json& record) {
    return std::clamp(LenientInt(record["mGradeLevel"]), 1, Config::CONST_MAX_GRADE_LEVEL);
}

// A level beyond the cap of the building's grade is one that no upgrade gave.
int StoredLevel(const Json& record, std::string_view name, BuildStat stat) {
    // With a cap of 20, a stored 35 loads as 20 and a stored 12 stays 12.
    return std::min(LenientInt(record[name]), BuildingStat::MostLevel(stat, StoredGrade(record)));
}

}  // namespace

Building::Building(const BuildingData& data, int slotIndex, BuildingSlotLocateDir direction, bool isComplete)
    : SlotDirection(direction),
      SlotIndex(slotIndex),
      UniqueKey(VLUtil::UseUniqueKey()),
      m_data(&data),
      PriceStat(data, BuildStat::Price, 0),
      SeatStat(data, BuildStat::Seat, 0),
      WaitStat(data, BuildStat::Wait, 0),
      mBuildTime(WallClock::Now()),
      IsOperateBuilding(isComplete) {}

// Members are set in the order the class declares them, so m_data is ready when the stats read it;
// declaring the stats first would hand them an unset pointer. StoredLevel takes the grade from the
// record because mGradeLevel isn't set yet at that point.
Building::Building(const Json& record)
    : SlotDirection(
          EnumFromName<BuildingSlotLocateDir>(record["Direction"].ToText()).value_or(BuildingSlotLocateDir::Bottom)),
      SlotIndex(record["SlotIndex"].AsInt()),
      UniqueKey(record["UniqueKey"].AsInt()),
      m_data(&BuildingTable::RowOf(record)),
      PriceStat(*m_data, BuildStat::Price, StoredLevel(record, "GoldLevel", BuildStat::Price)),
      SeatStat(*m_data, BuildStat::Seat, StoredLevel(record, "SeatLevel", BuildStat::Seat)),
      WaitStat(*m_data, BuildStat::Wait, StoredLevel(record, "WatingLevel", BuildStat::Wait)),
      mBuildTime(DateTime::Parse(record["mBuildTime"].ToText()).value_or(DateTime())),
      mGradeLevel(StoredGrade(record)),
      mADViewCount(std::max(LenientInt(record["mADViewCount"]), 0)),
      IsOperateBuilding(EqualsIgnoreCase(record["IsOperateBuilding"].ToText(), "True")) {}

// The names are part of the save format. The record constructor reads the same spellings, such as
// WatingLevel, so a rename on one side alone would lose the value.
Json Building::getSaveData() const {
    return Json::Map{{"ID", m_data->id},
                     {"SlotIndex", SlotIndex},
                     {"UniqueKey", UniqueKey},
                     {"GoldLevel", GetPriceEnchantLevel()},
                     {"SeatLevel", GetSeatEnchantLevel()},
                     {"WatingLevel", GetWaitEnchantLevel()},
                     {"mGradeLevel", mGradeLevel},
                     {"mBuildTime", mBuildTime.ToString()},
                     {"IsOperateBuilding", IsOperateBuilding},
                     {"mADViewCount", mADViewCount},
                     {"Direction", NameOf(SlotDirection)}};
}

// One body serves const and changing callers, and gives a const pointer for a const building.
// Callers must check for null, which stands for a stat outside the three. The return type is
// deduced, so this definition has to stay above its first use.
template <class Self>
auto* Building::StatOf(Self& self, BuildStat stat) {
    return stat == BuildStat::Price  ? &self.PriceStat
           : stat == BuildStat::Seat ? &self.SeatStat
           : stat == BuildStat::Wait ? &self.WaitStat
                                     : nullptr;
}

bool Building::IsStreetType() const {
    return StreetManager::Instance().IsStreetBuildType(GetBuildingType());
}

BuildingSlot* Building::GetSlot() const {
    return BuildingSlotManager::HasInstance() ? BuildingSlotManager::Instance()->GetSlot(this) : nullptr;
}

std::string Building::GetStatLangCode(BuildStat stat) {
    return Format("Building_{0}_Des", stat);
}

int Building::BuildingLevel() const {
    return GetPriceEnchantLevel() + GetSeatEnchantLevel() + GetWaitEnchantLevel();
}

// A grade begins where the one before it ends: if grade 1 ends at 30 and grade 2 at 60, grade 2
// runs from 30 to 60. The first grade begins at 0.
int Building::BuildingGradeMinLevel() const {
    return mGradeLevel < 2 ? 0 : ConfigTable::GetGradeMaxLevel(mGradeLevel - 1);
}

int Building::BuildingGradeMaxLevel() const {
    return ConfigTable::GetGradeMaxLevel(mGradeLevel);
}

int Building::GetLevel(BuildStat stat) const {
    const BuildingStat* found = StatOf(*this, stat);
    return found ? found->EnchantLevel() : 0;
}

int Building::GetCurrentValue(BuildStat stat) const {
    // The bonus is added on reading and never enters the stat, so GetNextValue returns a figure to
    // which it has not been added.
    const bool topGrade = mGradeLevel == Config::CONST_MAX_GRADE_LEVEL;
    switch (stat) {
        case BuildStat::Seat: return SeatStat.Value() + (topGrade ? ConfigTable::MaxAddSeatValue() : 0);
        case BuildStat::Wait: return WaitStat.Value() + (topGrade ? ConfigTable::MaxAddWaitValue() : 0);
        case BuildStat::Price: return PriceStat.Value();
        default: return 0;
    }
}

int Building::GetStat(BuildStat stat) const {
    return stat == BuildStat::Price ? Buff_Price() : GetCurrentValue(stat);
}

int Building::GetNextValue(BuildStat stat) const {
    const BuildingStat* found = StatOf(*this, stat);
    return found ? found->NextValue() : 0;
}

int64_t Building::GetEnchanCost(BuildStat stat) const {
    const BuildingStat* found = StatOf(*this, stat);
    return found ? found->NextEnchantCost() : 0;
}

// Level 3 with a percent of 0.5 gives 1.5 * 3 = 4.5. Levels below 2 give 1, whatever the percent.
float Building::GetEnchantBuff(int level, float percent) {
    return level < 2 ? 1 : (percent + 1) * static_cast<float>(level);
}

void Building::EnChantUpgrade(BuildStat stat) {
    if (BuildingStat* found = StatOf(*this, stat)) {
        found->OnEnchant();
    } else {
        LogError("BuildStat is None ");
    }
}

void Building::BuildingRemodeling() {
    // At the top grade this changes nothing.
    mGradeLevel = std::min(mGradeLevel + 1, Config::CONST_MAX_GRADE_LEVEL);
}

// The bonuses are summed first and the sum multiplies the price once: 1 + 0.5 + 0.25 on a price of
// 100 gives 175. The gold buff doubles that to 350 before the rounding down.
int Building::Buff_Price() const {
    const VLUser& user = VLUser::Instance();
    // Another order of these float sums would move prices by one gold.
    float factor = StreetManager::Instance().SelectStreet()->Profit();
    factor += ConfigTable::GetGradeForPriceTimes(mGradeLevel);
    factor += LandScapeManager::Instance().Buff_Price();
    if (IsStreetType()) factor += ConfigTable::StreetTypeBuildingBuff();
    factor += user.GetSellBuff();
    return FloorToInt(factor * static_cast<float>(PriceStat.Value()) * (user.isGoldBuff() ? 2.0f : 1.0f));
}

float Building::GuestUseTime() const {
    // The landscape buff is a share of the stay: 0.2 turns 10 seconds into 8.
    return TableUseTime() - LandScapeManager::Instance().Buff_TimeReduce() * TableUseTime();
}

float Building::PricePerSec() const {
    // Divides by the stay in the table, so the landscape's shorter stay doesn't raise this rate.
    return Ratio(static_cast<float>(Buff_Price()), TableUseTime()) * static_cast<float>(Seat());
}

int64_t Building::PricePerMin() const {
    // The integer division comes first: a price of 25 over 10 seconds counts as 2, which with 4
    // seats makes 4 * 2 * 60 = 480. Starting from int64_t keeps the product from overflowing an
    // int, and a stay of 0 gives 0 instead of a division by zero.
    return m_data->GuestUseTime > 0 ? int64_t{Seat()} * (Buff_Price() / m_data->GuestUseTime) * 60 : 0;
}

int Building::DefaultPrice() const {
    return VLUser::Instance().isGoldBuff() ? Buff_Price() / 2 : Buff_Price();
}

float Building::DefualtPricePerSec() const {
    return VLUser::Instance().isGoldBuff() ? PricePerSec() * 0.5f : PricePerSec();
}

int Building::DefaultPricePerMin() const {
    // Starts from the bare price stat and rounds down once, at the end: 25 over 10 seconds with 4
    // seats gives 2.5 * 60 * 4 = 600.
    return FloorToInt(Ratio(static_cast<float>(PriceStat.Value()), TableUseTime()) * 60 * static_cast<float>(Seat()));
}

float Building::GuestPerSec() const {
    return Ratio(static_cast<float>(Waitng()), TableUseTime());
}

float Building::GetConstructionRemainTime() const {
    if (IsOperateBuilding) return -1;
    const double adMinutes = static_cast<double>(mADViewCount) * Config::CONST_BUILDING_REDUCE_MIN;
    // The end follows from the stored start, so time spent away from the game counts too. An
    // hour's construction begun at 12:00, with ads worth 10 minutes, ends at 12:50.
    const DateTime end = mBuildTime.AddSeconds(m_data->BuildTime).AddMinutes(-adMinutes);
    // Held at 0, because a negative result would read as already operating.
    return std::max(static_cast<float>((end - WallClock::Now()).TotalSeconds()), 0.0f);
}

void Building::ReduceTime_ADView() {
    // Widened before adding, since adding 1 to the largest int would overflow.
    mADViewCount = ClampToInt(int64_t{mADViewCount} + 1);
}
