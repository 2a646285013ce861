/*
 * Keeps an owned landscape's pieces, slot and level within bounds, and derives its skill values
 * from them. Levels pass through ExistingLevel when loaded or set, so a table row can be found for
 * them.
 */
#include "world/landscapes/LandScape.h"

#include <limits>

#include "engine/base/Math.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Stored.h"

namespace {

int ExistingLevel(int level) {
    const auto rows = static_cast<int>(LandScapeEnchantsTable::Datas().size());
    // The lower bound is applied last: with 80 rows, 150 becomes 80 and -3 becomes 1.
    return std::max(std::min({level, rows, LandScape::kMaxLevel}), 1);
}

}  // namespace

LandScape::LandScape(const Json& record)
    : m_data(&LandScapeTable::RowOf(record)),
      // A draw adds a piece to any landscape below its top level, however many it holds.
      m_currentPieceCount(Stored::Within(Config::SAVE_LANDSCAPE_KEY, record["CurrentCount"].AsInt(0), 0,
                                         std::numeric_limits<int>::max())
                              .value_or(0)),
      m_slotindex(record["LandSlotIndex"].AsInt(kNoSlot)),
      m_level(ExistingLevel(record["EnchantLevel"].AsInt())) {
    // A slot outside 0 to 19 leaves the landscape owned but unplaced.
    if (m_slotindex < 0 || m_slotindex >= kSlotCount) RealeaseSlot();
}

Json LandScape::getSaveData() const {
    return Json::Map{{"ID", m_data->id},
                     {"EnchantLevel", m_level},
                     {"LandSlotIndex", m_slotindex},
                     {"CurrentCount", m_currentPieceCount}};
}

void LandScape::SetEnchantLevel(int level) {
    m_level = ExistingLevel(level);
}

int LandScape::MaxDiaValue() const {
    return ConfigTable::GetLandScapeMaxReward(*this);
}

void LandScape::AddCount() {
    // Widened before adding, so a full count stays at the maximum instead of overflowing.
    m_currentPieceCount = ClampToInt(int64_t{m_currentPieceCount} + 1);
}

void LandScape::Upgrade() {
    if (!CanUpgrade()) return;
    // The price must be taken before the level rises, since MaxCount reads the current level's
    // row: 7 pieces with 5 needed leaves 2.
    m_currentPieceCount -= MaxCount();
    ++m_level;
}

void LandScape::SellLand() {
    m_currentPieceCount = 0;
    m_level = 1;
}

float LandScape::GetBuffValue(SkillType skill) const {
    if (skill == SkillType::None || !IsEquip()) return 0;
    if (skill == m_data->SkillType_1) return GetBuffValue_1();
    return skill == m_data->SkillType_2 ? GetBuffValue_2() : 0;
}

// A basic 5, a total buff of 0.5 and a multiple of 4 give 7. Past the top level the value stays
// that of the top.
float LandScape::SkillValue(float basic, int multiple, int level) {
    return basic + LandScapeEnchantsTable::GetData(ExistingLevel(level))->BasicTotalBuff * static_cast<float>(multiple);
}
