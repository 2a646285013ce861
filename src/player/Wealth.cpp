/*
 * Holds the balances of gold, diamonds and tickets. Adding or spending updates the balance and
 * then goes through its save method, which reports the change and stores the value. Gold and
 * diamonds that come in also check whether the player can now move to the next street. Loading
 * sets the balances directly, without reporting a change or making that check.
 */
#include "player/Wealth.h"

#include "engine/base/Math.h"
#include "engine/base/Prefs.h"
#include "engine/base/Text.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/missions/MissionManager.h"
#include "player/tutorial/TutorialManager.h"
#include "world/streets/StreetManager.h"

namespace {

bool Spend(int64_t& balance, int64_t price) {
    // A refused purchase leaves the balance untouched; a price equal to the balance is accepted
    // and leaves 0.
    if (balance < price) return false;
    balance = SaturatingAdd(balance, SaturatingMultiply(price, -1));
    return true;
}

int64_t LoadBalance(std::string_view key, int64_t whenAbsent) {
    // Only an absent key gives the starting amount. Damaged text gives 0, which is also stored, so
    // the damage is not reported again at the next load.
    if (!Prefs::HasKey(key)) return whenAbsent;
    if (const std::optional<int64_t> balance = Wealth::ReadBalance(Prefs::GetString(key))) return *balance;
    Stored::ReportDamage(key, "It is not an amount of 0 or more");
    Stored::SetInt64(key, 0);
    return 0;
}

}  // namespace

void Wealth::AddGold(int64_t v) {
    mGold = SaturatingAdd(mGold, v);
    SaveGoldData();
    NextstreetCheck(WealthType::Gold);
}

void Wealth::AddDiamond(int v) {
    // The mission counts the full amount, even where the balance stops at its limit.
    MissionManager::Instance().AddValue(MissionType::GetDia, v);
    mDiamond = SaturatingAdd(mDiamond, v);
    SaveDiamondData();
    NextstreetCheck(WealthType::Dia);
}

void Wealth::AddTicket(int v) {
    mTicket = SaturatingAdd(mTicket, v);
    SaveTicketData();
}

bool Wealth::UseGold(int64_t v) {
    if (!Spend(mGold, v)) return false;
    SaveGoldData();
    return true;
}

bool Wealth::UseDiamond(int v) {
    if (!Spend(mDiamond, v)) return false;
    SaveDiamondData();
    return true;
}

bool Wealth::UseTicket(int v) {
    if (!Spend(mTicket, v)) return false;
    SaveTicketData();
    return true;
}

bool Wealth::Use(WealthType type, int v) {
    switch (type) {
        case WealthType::Gold: return UseGold(v);
        case WealthType::Dia: return UseDiamond(v);
        // Tickets cannot be spent through here, only through UseTicket.
        default: return false;
    }
}

void Wealth::SaveGoldData() {
    ChangeGold();
    Stored::SetInt64(Config::SAVE_GOLD_KEY, mGold);
}

void Wealth::SaveDiamondData() {
    ChangeDiamond();
    Stored::SetInt64(Config::SAVE_CASH_KEY, mDiamond);
}

void Wealth::SaveTicketData() {
    ChangeTicket();
    Stored::SetInt64(Config::SAVE_HEART_KEY, mTicket);
}

void Wealth::LoadLocalDatas() {
    LoadGoldData();
    LoadDiamondData();
    LoadTicketData();
}

void Wealth::LoadGoldData() {
    mGold = LoadBalance(Config::SAVE_GOLD_KEY, kStartingGold);
}

// An absent key reads as on a fresh game, also after a restore that leaves it unset.
void Wealth::LoadDiamondData() {
    mDiamond = LoadBalance(Config::SAVE_CASH_KEY, 0);
}

void Wealth::LoadTicketData() {
    mTicket = LoadBalance(Config::SAVE_HEART_KEY, 0);
}

std::optional<int64_t> Wealth::ReadBalance(std::string_view text) {
    // Zero is a valid balance; "-5" and text that is no number both give none.
    const std::optional<int64_t> amount = ParseInt64(text);
    if (amount && *amount >= 0) return amount;
    return std::nullopt;
}

std::string_view Wealth::GetStringWealth(WealthType type) {
    switch (type) {
        case WealthType::Gold: return "icon_gold";
        case WealthType::Dia: return "icon_dia";
        case WealthType::VipGachaTicket: return "icon_gacha_ticket";
    }
    // Reached only for a value outside the enumeration, since each type returns above.
    return {};
}

void Wealth::NextstreetCheck(WealthType earned) {
    if (TutorialManager::IsNextstreet) return;
    const StreetManager& streets = StreetManager::Instance();
    // Only the currency that the next street costs counts. If it costs gold, earned diamonds stop
    // here, and the other way round.
    if (!streets.SelectStreet() || streets.IsNextWealthGold() != (earned == WealthType::Gold)) return;
    if (streets.CheckIsAvailableNextStreet() != NextStreetReturn::Success) return;
    // Starts the street-move tutorial once the next street is available, unless IsNextstreet was
    // already set.
    TutorialManager::DoTutorialTypes(TutorialType::StreetMove);
}
