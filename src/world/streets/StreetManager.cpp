/*
 * Restores the streets and the selected one from the saved settings, and carries out the move from
 * one street to another. The streets are loaded before the selection, because the selection is a
 * pointer into their list. Queries on the current street mostly follow that pointer without a
 * test, so they need a finished load. The list is saved as a whole, and the selected id under its
 * own key.
 */
#include "world/streets/StreetManager.h"

#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "engine/base/Time.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Stored.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "player/RecordManager.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/GameLayer.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/office/MyOfficeBoxAwardManager.h"

void StreetManager::LoadDatas() {
    LoadStreetData();
    LoadSelectStreet();
}

void StreetManager::LoadStreetData() {
    // Dropped before the list is cleared, so that it never points at a removed street.
    m_Selectstreet = nullptr;
    m_Streets.clear();
    const bool sound = Stored::ReadRecords(Config::SAVE_STREET_KEY, [this](const Json& record) {
        const Street street(record);
        if (GetStreet(street.Id())) throw JsonError("A street is listed twice");
        m_Streets.push_back(street);
    });
    // Only a sound and full save ends here. With records for streets 1, 2 and 4 of seven, the loop
    // appends 3, 5, 6 and 7 behind them, so the position in the list says nothing about the id.
    if (sound && m_Streets.size() == StreetTable::Datas().size()) return;

    for (const StreetData& data : StreetTable::Datas()) {
        if (!GetStreet(data.id)) m_Streets.emplace_back(data);
    }
    SaveStreetData();
}

void StreetManager::LoadSelectStreet() {
    m_Selectstreet = GetStreet(Prefs::GetInt(Config::SAVE_SELECT_STREET_KEY, kFirstStreet));
    if (!m_Selectstreet) m_Selectstreet = GetStreet(kFirstStreet);
    if (!m_Selectstreet) return;
    SaveSelectStreet();

    if (const StreetData* next = StreetTable::GetData(m_Selectstreet->Id() + 1)) {
        gold = next->GoldPrice();
        dia = next->DiaPrice();
    }
}

void StreetManager::SaveStreetData() const {
    Stored::SetJson(Config::SAVE_STREET_KEY, Stored::ToList(m_Streets, &Street::getSaveData));
}

void StreetManager::SaveSelectStreet() const {
    if (m_Selectstreet) Prefs::SetInt(Config::SAVE_SELECT_STREET_KEY, m_Selectstreet->Id());
}

Street* StreetManager::GetStreet(int id) {
    // Appending to a deque does not move its elements, so the returned pointer lasts until the
    // list is cleared.
    const auto street = std::ranges::find(m_Streets, id, &Street::Id);
    return street == m_Streets.end() ? nullptr : &*street;
}

bool StreetManager::IsStreetBuildType(BuildingType type) const {
    return std::ranges::count(GetStreetBuildType(), type) > 0;
}

BuildingType StreetManager::GetGuestStreetBuildType() const {
    const std::vector<BuildingType>& types = GetStreetBuildType();
    const std::vector<float> rates(types.size(), Ratio(1, static_cast<float>(types.size())));
    // Rates and types share their order, so the band is also the index of the type.
    const std::optional<int> band = Util::BandOf(rates, VLUtil::Randvalue());
    return band ? types[*band] : BuildingType::None;
}

bool StreetManager::IsDiaLock(int slotIndex, BuildingSlotLocateDir direction) const {
    // The first unbought slot is itself locked: with a first lock at 5, slot 4 is open and slot 5
    // is not.
    return slotIndex >= m_Selectstreet->FirstDiaLock(direction);
}

bool StreetManager::CheckDiaPurchase(int slotIndex, BuildingSlotLocateDir direction) const {
    return direction != BuildingSlotLocateDir::None && !IsDiaLock(slotIndex, direction);
}

void StreetManager::PurchaseDiaSlot(BuildingSlotLocateDir direction) {
    m_Selectstreet->PurchaseDiaSlot(direction);
    SaveStreetData();
    BuildingSlotManager::Instance()->RefreshController(direction);
}

NextStreetReturn StreetManager::CheckIsAvailableNextStreet() const {
    using enum NextStreetReturn;
    // Prices of 5000 gold and 20 diamonds make gold the currency, and the balance is then held
    // against 5000.
    const int64_t balance = IsNextWealthGold() ? Wealth::Instance().Gold() : Wealth::Instance().Diamond();
    const bool builtEnough =
        std::ssize(BuildingManager::Instance().CompleteBuildings()) >= m_Selectstreet->Data()->NextBuildingCondition;
    if (balance > GetNeedValue()) return builtEnough ? Success : NeedSlot;
    if (!builtEnough) return BothFali;
    return IsNextWealthGold() ? NeedGold : NeedDia;
}

bool StreetManager::MoveStreet(int id) {
    // Looked up before anything changes, so an unknown id leaves the wealth, the streets and the
    // time scale as they were.
    Street* target = GetStreet(id);
    if (!target) return false;
    Time::SetScale(0);

    if (id == kFirstStreet) {
        Wealth& wealth = Wealth::Instance();
        wealth.UseGold(wealth.Gold());
        wealth.AddGold(Wealth::kStartingGold);
        LogInfo("ReStart Setting");
    } else {
        // Must run while the selection is still the street being left, since that street is
        // completed and its id is reported for the award.
        m_Selectstreet->CompleteStreet();
        MyOfficeBoxAwardManager::Instance().AwardAddValue(AwardType::StreetAward, m_Selectstreet->Id());
        GameLayer::LogEvent_BuyStreet(id);
    }
    SaveStreetData();
    m_Selectstreet = target;
    SaveSelectStreet();

    TutorialManager::ReopenStreetCommon();
    VLUser& user = VLUser::Instance();
    // The selection has already switched, so whatever these resets read through it belongs to the
    // new street.
    user.InitBuildingSlot();
    user.IsInitBuildingCheck = true;
    user.InitBuildingNewCheck();
    user.InitGuestSatisfaction();
    BuildingManager::Instance().DestroyAllBuilding();
    LandScapeManager::Instance().RealeaseAllSlotIndext();
    return true;
}

bool StreetManager::SellAllVelloran() {
    VLUser& user = VLUser::Instance();
    // The record and the buff are taken first, while the property and the selected street are
    // still those of the ending run.
    RecordManager::Instance().Set(RecordType::PropertyPoint, user.TotalMyPropertyValue());
    user.SetBuffValue(m_Selectstreet->Id());
    user.InitMyPropertyPoint();
    InitStreet();
    return MoveStreet(kFirstStreet);
}

bool StreetManager::CheckReStart() const {
    return m_Selectstreet && m_Selectstreet->Id() >= ConfigTable::StreetReStartLimitID();
}

void StreetManager::InitStreet() {
    // Changes memory only; in a rebirth the MoveStreet that follows writes it to the save.
    for (Street& street : m_Streets) street.IsFirst = true;
}
