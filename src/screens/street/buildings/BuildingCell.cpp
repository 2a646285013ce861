/*
 * Fills a cell from a building row and, in the build list, turns a tap on buy into a new building.
 * Both Show and ShowBook go through ShowRow, which stores the row before SettingObj reads it for
 * the lock, the price and the stats. A purchase checks the slot, takes the payment, adds the
 * building and then runs the close action.
 */
#include "screens/street/buildings/BuildingCell.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/TimeText.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/Wealth.h"
#include "screens/PayDiamonds.h"
#include "screens/street/buildings/BuildingLooks.h"
#include "screens/street/hud/GameUI.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/AlignTools.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlotManager.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(BuildingCell, CellObject);

namespace {

// Positions in m_Stats, so the layout must list its labels in this order.
enum StatLabel : size_t { c_seat, c_gold, c_time };

constexpr int kFirstGrade = 1;

}  // namespace

void BuildingCell::Describe(Schema<BuildingCell>& schema) {
    schema.Field("mBuildTime", &BuildingCell::mBuildTime);
    schema.Field("mLockDes", &BuildingCell::mLockDes);
    schema.Field("mLockDes_Book", &BuildingCell::mLockDes_Book);
    schema.Field("mtools", &BuildingCell::mtools);
    schema.Field("mLine", &BuildingCell::mLine);
}

void BuildingCell::Show(const BuildingData* row, int slotIndex, BuildingSlotLocateDir direction, Action close) {
    mSlotIndex = slotIndex;
    mdir = direction;
    m_PopupClose = std::move(close);
    ShowRow(row, mLockDes, "BuildingCell_LockDesFormat");
}

void BuildingCell::ShowBook(const BuildingData* row) {
    ShowRow(row, mLockDes_Book, "BuildingGuideBookPopup_LockDes");
}

// A null row returns early, which leaves the old texts on screen but makes the cell count as
// unlocked and Click_Buy do nothing.
void BuildingCell::ShowRow(const BuildingData* row, Label* lockLabel, std::string_view lockKey) {
    m_data = row;
    if (!row) return;
    m_DataIndex = row->id;
    SetText(m_Title, row->FullName(kFirstGrade));
    Util::SetUISpriteFileName(m_ChangeUI, row->IconName(kFirstGrade), true);
    // When the street isn't in the table, the lock label keeps its former text.
    if (const StreetData* street = StreetTable::GetData(row->OpenStreetIndex)) {
        SetText(lockLabel, LangPack::Get(lockKey, street->name()));
    }
    SettingObj();
}

// With five siblings, index 4 is the last, as 4 + 1 equals 5. The answer changes as siblings are
// added, and the node must have a parent.
bool BuildingCell::IsLastCell() const {
    return GetNode().SiblingIndex() + 1 == GetNode().Parent()->ChildCount();
}

// A building that opens on street 3 is locked while street 2 is selected and unlocked from street
// 3 on.
bool BuildingCell::CheckLock() const {
    return m_data && StreetManager::Instance().SelectStreet()->Id() < m_data->OpenStreetIndex;
}

void BuildingCell::SettingObj() {
    CellObject::SettingObj();
    // A locked cell keeps its price widgets untouched; its stats were already filled by the base
    // call.
    if (!m_data || CheckLock()) return;
    Util::SetUISpriteFileName(mBuyType, Wealth::GetStringWealth(m_data->BuildRequireType), true);
    SetText(mValue, Util::NumberSymbol(m_data->BuildRequireValue, true));
    // Comes after the icon and the price are set, as both can change the width to align.
    Realign(mtools);
}

void BuildingCell::StatSetting() {
    if (!m_data) return;
    SetText(Stat(c_seat), std::to_string(m_data->BasicSeat));
    SetText(Stat(c_gold), Util::NumberSymbol(m_data->BasicPrice));
    SetText(Stat(c_time), BuildingLooks::SecondsText(m_data->GuestUseTime));
    SetText(mBuildTime, VLUtil::SetTimeTypeString(static_cast<float>(m_data->BuildTime), TimeTextType::HHMMSS));
}

void BuildingCell::Click_Upgrade() {
    LogInfo("Click Upgrade");
}

void BuildingCell::Click_Buy() {
    LogInfo("Buy ");
    // Payment stands last in the condition because it spends; a missing row or a bad slot costs
    // nothing.
    if (!m_data || !BuildingSlotManager::Instance()->ValidSlot(mSlotIndex, mdir) || !Pay()) return;
    SoundController::Instance().EffectMainBTN();
    Build();
}

// Any type other than Gold is paid in diamonds. True means that the amount has already been taken.
bool BuildingCell::Pay() const {
    if (m_data->BuildRequireType == WealthType::Gold) {
        if (Wealth::Instance().UseGold(m_data->BuildRequireValue)) return true;
        GameUI::Instance()->POP_GoldLack();
        LogInfo("build Gold Less");
    } else {
        if (PayDiamonds(m_data->BuildRequireValue)) return true;
        LogInfo("build Dia Less");
    }
    return false;
}

void BuildingCell::Build() {
    LogInfo("Build Construction Do");
    BuildingManager::Instance().AddBuilding(m_data->id, mSlotIndex, mdir, false);
    Run(m_PopupClose);
}

void BuildingCell::Click_Info() {
    LogInfo("Info Click");
    GameUI::Instance()->POP_RemodelingPreview(std::make_shared<PopupData_ContainBuilding>(m_data));
}
