/*
 * Draws the street cells of the map according to how far each street lies from the one being
 * played. A cell's position among its siblings gives its street id, so the order of the cells in
 * the layout matters. SettingObj looks up the street, then sets the buttons and the texts.
 * MapStreetCell follows the same distance rule but shows no more than an icon.
 */
#include "screens/street/map/StreetMapCell.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/util/Widgets.h"
#include "player/tutorial/TutorialManager.h"
#include "screens/street/hud/GameUI.h"
#include "ui/localisation/LangPack.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(StreetMapCell, CellObject);
REGISTER_COMPONENT(MapStreetCell, CellObject);

namespace {

constexpr std::string_view StreetDesLangKey = "StreetMapCell_LockCondition";

// Negative for streets left behind, 0 for the current one, 1 for the next. While street 3 is
// played, street 4 gives 1 and can be bought, and street 5 gives 2 and is locked.
int StepsTo(int streetId) {
    return streetId - StreetManager::Instance().SelectStreet()->Id();
}

}  // namespace

void StreetMapCell::Describe(Schema<StreetMapCell>& schema) {
    schema.Field("IsEnd", &StreetMapCell::IsEnd);
    schema.Field("mBackImg", &StreetMapCell::mBackImg);
    schema.Field("mCurrentEffect", &StreetMapCell::mCurrentEffect);
    schema.Field("mInfoBtn", &StreetMapCell::mInfoBtn);
    schema.Field("mEnterBtn", &StreetMapCell::mEnterBtn);
    schema.Field("mBuyBtn", &StreetMapCell::mBuyBtn);
    schema.Field("StreetDesLabel", &StreetMapCell::StreetDesLabel);
    schema.Field("LockConditionLabel", &StreetMapCell::LockConditionLabel);
    schema.Field("mGoldBox", &StreetMapCell::mGoldBox);
    schema.Field("mEntranceBox", &StreetMapCell::mEntranceBox);
    schema.Field("mStreet", &StreetMapCell::mStreet);
    schema.Field("mRoad", &StreetMapCell::mRoad);
    schema.Handler("Click_Enter", &StreetMapCell::Click_Enter);
}

int StreetMapCell::StepsAhead() const {
    return StepsTo(StreetId());
}

void StreetMapCell::SettingObj() {
    // The end cell stands for no street, so it must return before the lookup, which would log an
    // error for it.
    if (IsEnd) {
        SetActive(mStreet, false);
        SetActive(mRoad, false);
        return;
    }
    // StatSetting and StreetSetting both read this pointer, so it is set before the rest.
    mStreetData = StreetTable::GetData(StreetId());
    if (!mStreetData) LogError(Format("The map has a cell for street {0}, which does not exist", StreetId()));
    CellObject::SettingObj();
    Buttonsetting();
    if (mStreetData) StreetSetting();
}

void StreetMapCell::StatSetting() {
    if (!mStreetData) return;
    // ProfitValue is a fraction: 0.5 becomes +50%.
    SetText(Stat(GoldIndex), Format("+{0}%", mStreetData->ProfitValue * 100));
    // 5 slots give 9 here.
    SetText(Stat(EntranceMaxIndex), std::to_string(mStreetData->BuildingSlotMax * 2 - 1));
}

void StreetMapCell::Buttonsetting() {
    SetActive(mInfoBtn, false);
    SetActive(mBuyBtn, IsBuy());
    SetActive(mEnterBtn, IsEnter());
}

void StreetMapCell::StreetSetting() {
    Util::SetUISpriteFileName(m_ChangeUI, mStreetData->IconName, true);
    Util::SetUISpriteFileName(mBackImg, mStreetData->IconName, true);
    if (IsBuy()) TutorialManager::AimNextStep(mBuyBtn, this, &StreetMapCell::Click_Buy);
    SetActive(mCurrentEffect, IsEnter());

    const bool locked = IsLock();
    const StreetData* before = StreetTable::GetData(StreetId() - 1);
    // A locked street names the street before it as its condition. If there is none, the cell
    // falls back on its own description.
    const std::string text =
        locked && before ? LangPack::Get(StreetDesLangKey, before->name()) : mStreetData->descript();
    SetText(m_Title, locked ? "???" : mStreetData->name());
    SetActive(mGoldBox, !locked);
    SetActive(mEntranceBox, !locked);
    // Both labels get the same text, and the lock state decides which one is visible.
    SetText(StreetDesLabel, text);
    SetActive(StreetDesLabel, !locked);
    SetText(LockConditionLabel, text);
    SetActive(LockConditionLabel, locked);
}

void StreetMapCell::Click_Buy() {
    GameUI::Instance()->POP_BuyStreetPopup(mStreetData);
}

void StreetMapCell::Click_Info() {
    LogInfo("Info");
}

void StreetMapCell::Click_Upgrade() {
    LogInfo("Upgrade");
}

bool MapStreetCell::CheckLock() const {
    // ChildNum starts at 0, hence the 1 added to reach the street id.
    return StepsTo(ChildNum() + 1) > 1;
}

void MapStreetCell::SettingObj() {
    CellObject::SettingObj();
    const StreetData* street = StreetTable::GetData(ChildNum() + 1);
    if (street && !IsLock()) Util::SetUISpriteFileName(m_ChangeUI, street->IconName, true);
}
