/*
 * Owns the player's landscapes: loads and saves them, adds up the buffs of the placed ones, and
 * handles draws and sales. The list of placed landscapes holds pointers into m_Landscapes, and the
 * buff sums are cached from it. SaveLandScapeData rebuilds both, so a changed slot or level
 * reaches the buffs only once it has run.
 */
#include "world/landscapes/LandScapeManager.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Stored.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "player/Wealth.h"
#include "screens/street/hud/GameUI.h"
#include "world/landscapes/LandScapeSlotManager.h"

namespace {

// The sale value counts the pieces already used up by upgrades as well as those in hand; the sum
// is made in 64 bits and then held within an int.
int PiecesSpentAndHeld(const LandScape& land) {
    return ClampToInt(int64_t{land.CurrentEnchantData()->TotalNeedCount} + land.CurrentPieceCount());
}

}  // namespace

void LandScapeManager::LoadDatas() {
    // Cleared first, as its pointers refer to the landscapes removed next.
    m_equipLandScape.clear();
    m_Landscapes.clear();
    bool takenBack = false;
    const bool sound = Stored::ReadRecords(Config::SAVE_LANDSCAPE_KEY, [&](const Json& record) {
        LandScape land(record);
        if (IsContainLandScape(land.Data()->id)) throw JsonError("A landscape is listed twice");
        // When two records claim one slot, the earlier keeps it and the later becomes unplaced.
        if (GetLandScapeWithLandSlot(land.SlotIndex())) land.RealeaseSlot();
        // Compares the record with what would be written for it now, after the slot was settled.
        takenBack = takenBack || Stored::TakenBack(record, land.getSaveData(), LandScape::kStoredCounts);
        m_Landscapes.push_back(land);
    });
    // Writes the list back when reading failed, when a record was taken back, or when nothing was
    // stored yet.
    if (!sound || takenBack || Prefs::GetString(Config::SAVE_LANDSCAPE_KEY).empty()) SaveLandScapeData();
    // Needed for the case where nothing was saved above; the slots are set up after it so that the
    // placed list is ready.
    InitEquipLandscape();
    LandScapeSlotManager::Instance()->InitSlotController();
}

void LandScapeManager::SaveLandScapeData() {
    Stored::SetJson(Config::SAVE_LANDSCAPE_KEY, Stored::ToList(m_Landscapes, &LandScape::getSaveData));
    InitEquipLandscape();
}

void LandScapeManager::InitEquipLandscape() {
    m_equipLandScape.clear();
    for (LandScape& land : m_Landscapes) {
        if (land.IsEquip()) m_equipLandScape.push_back(&land);
    }
    m_buffOffline = SumOf(SkillType::OfflineBuff);
    m_buffPrice = SumOf(SkillType::StreetBuildingPrice);
    m_buffTouch = SumOf(SkillType::TouchDoubleBuff);
    m_bufftimeReduce = SumOf(SkillType::StreetBuildingTimeReduce);
    m_buffSuperGiftBox = SumOf(SkillType::GiftBoxBuff);
}

// A landscape without the skill adds 0, so no filtering is needed.
float LandScapeManager::SumOf(SkillType skill) const {
    float sum = 0;
    for (const LandScape* land : m_equipLandScape) sum += land->GetBuffValue(skill);
    return sum;
}

// Saving comes first because it recomputes the buffs that the HUD and the slots may then show.
void LandScapeManager::EquipAndRealease() {
    SaveLandScapeData();
    if (GameUI::HasInstance()) GameUI::Instance()->RefreshBuffBox();
    LandScapeSlotManager::Instance()->Refresh();
}

// Empties the slots and stores that, without refreshing the HUD or the slot manager as
// EquipAndRealease does.
void LandScapeManager::RealeaseAllSlotIndext() {
    for (LandScape& land : m_Landscapes) land.RealeaseSlot();
    SaveLandScapeData();
}

LandScape* LandScapeManager::GetLandScape(int id) {
    const auto found = std::ranges::find(m_Landscapes, id, [](const LandScape& land) { return land.Data()->id; });
    return found == m_Landscapes.end() ? nullptr : &*found;
}

LandScape* LandScapeManager::GetLandScapeWithLandSlot(int slotIndex) {
    const auto found = std::ranges::find(m_Landscapes, slotIndex, &LandScape::SlotIndex);
    // Unplaced landscapes share the index -1, so a search for -1 can find one; the IsEquip test
    // turns that into null.
    return found == m_Landscapes.end() || !found->IsEquip() ? nullptr : &*found;
}

float LandScapeManager::GetLandScapeBuffType(BuffType type) const {
    switch (type) {
        case BuffType::Price: return m_buffPrice;
        case BuffType::ProductionTime: return m_bufftimeReduce;
        case BuffType::Double: return m_buffTouch;
        case BuffType::GiftBox: return m_buffSuperGiftBox;
        case BuffType::OfflineBuff: return m_buffOffline;
        case BuffType::None: LogError("None Buff is Error"); break;
    }
    return 0;
}

bool LandScapeManager::IsBuffCheck() const {
    return m_buffTouch + m_bufftimeReduce + m_buffSuperGiftBox + m_buffPrice + m_buffOffline > 0;
}

// Rows of the grade are equally likely: four rows get a weight of 0.25 each. Null when the grade
// has no rows.
const LandScapeData* LandScapeManager::GetGachaLandScapeWithGrade(int grade) {
    const auto rows = LandScapeTable::FindAll([grade](const LandScapeData& row) { return row.Grade == grade; });
    if (rows.empty()) return nullptr;
    return rows[Util::Random(std::vector(rows.size(), 1 / static_cast<float>(rows.size())))];
}

void LandScapeManager::AddLandScape(const LandScapeData& data) {
    LandScape* owned = GetLandScape(data.id);
    if (!owned) {
        // The first copy starts at level 1 with no pieces; later copies count as pieces.
        m_Landscapes.emplace_back(data).IsNew = true;
        SaveLandScapeData();
    } else if (owned->IsMaxLevel()) {
        Wealth::Instance().AddDiamond(owned->MaxDiaValue());
    } else {
        owned->AddCount();
    }
}

int64_t LandScapeManager::GetSellGoldLandScape(const LandScape* land) {
    return land ? CalculateGold_Land(PiecesSpentAndHeld(*land), land->Data()->Grade) : 0;
}

float LandScapeManager::GetSellTicketRatesLandScape(const LandScape* land) {
    return land ? CalculateTicketRates(PiecesSpentAndHeld(*land), land->Data()->Grade) : 0;
}

// The base gold is paid even for no pieces. Pieces are widened before multiplying so that the
// product does not overflow an int.
int64_t LandScapeManager::CalculateGold_Land(int pieces, int grade) {
    return Config::CONST_LANDSCAPE_SELL_BASEGOLD + int64_t{pieces} * ConfigTable::LandScapeSellGoldValue(grade);
}

// The grade's value is a percentage for each piece: 2.5 with 10 pieces gives a rate of 0.25.
float LandScapeManager::CalculateTicketRates(int pieces, int grade) {
    return ConfigTable::LandScapeSellTicketValue(grade) / 100 * static_cast<float>(pieces);
}

int LandScapeManager::SellLandScape(LandScape* land) {
    if (!land) return 0;
    // Both results must be taken before SellLand, which resets the level and pieces they are
    // computed from.
    const int64_t gold = GetSellGoldLandScape(land);
    const float ticketRate = GetSellTicketRatesLandScape(land);
    LogInfo(Format("Sell Result Gold = {0} , TicketRate = {1}", gold, ticketRate));

    // One sale gives at most one ticket, however high the rate is.
    const int tickets = ticketRate > VLUtil::Randvalue() ? 1 : 0;
    if (tickets > 0) Wealth::Instance().AddTicket(tickets);
    if (gold > 0) Wealth::Instance().AddGold(gold);
    // The landscape stays in the list at level 1 and keeps its slot, so the save that follows also
    // lowers the buffs it gives.
    land->SellLand();
    SaveLandScapeData();
    return tickets;
}
