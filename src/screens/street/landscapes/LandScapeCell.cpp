/*
 * Draws one landscape of the collection and opens the popup that fits it. Whether the player owns
 * it is looked up on each use, so a redraw after a draw or a sale picks up the new state.
 * InitSetting has to come first, since the other methods read the row it stores.
 */
#include "screens/street/landscapes/LandScapeCell.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "player/tutorial/TutorialManager.h"
#include "screens/street/hud/GameUI.h"
#include "screens/street/landscapes/LandScapeLook.h"
#include "ui/widgets/Stars.h"
#include "world/landscapes/LandScapeManager.h"

REGISTER_COMPONENT(LandScapeCell, CellObject);

void LandScapeCell::Describe(Schema<LandScapeCell>& schema) {
    schema.Field("mSelectEffect", &LandScapeCell::mSelectEffect);
    schema.Field("mDetailIcon", &LandScapeCell::mDetailIcon);
    schema.Field("mEquip", &LandScapeCell::mEquip);
    schema.Field("mStarGrid", &LandScapeCell::mStarGrid);
    schema.Field("mUpgradeEffect", &LandScapeCell::mUpgradeEffect);
    schema.Field("mGauge", &LandScapeCell::mGauge);
}

void LandScapeCell::InitSetting(const LandScapeData& row, LandScapeSlot* slot, Action refresh, Action close,
                                bool isSelect) {
    mData = &row;
    mSlot = slot;
    mRefresthTicket = std::move(refresh);
    mCloseAct = std::move(close);
    SetActive(mSelectEffect, isSelect);
    // Comes after mData is set, which Owned dereferences.
    SettingObj();
    // The tutorial's first landscape step is tied to the cell of the landscape with id 1 and acts
    // as a tap on it.
    if (row.id == 1)
        TutorialManager::TutorialAddEventAction(QuestType::LandScapeGacha, 1, this, &LandScapeCell::Click_Info);
}

LandScape* LandScapeCell::Owned() const {
    return LandScapeManager::Instance().GetLandScape(mData->id);
}

void LandScapeCell::SettingObj() {
    CellObject::SettingObj();
    const LandScape* land = Owned();
    SetText(m_Title, mData->name());
    // A landscape not owned uses the "_off" variant of its icon: "park" would become "park_off".
    SetSprite(m_ChangeUI, land ? mData->IconName : mData->IconName + "_off");
    SetActive(mEquip, land && land->IsEquip());
    SetActive(mUpgradeEffect, land && land->CanUpgrade());
    SetValue(mGauge, land ? LandScapeLook::PiecesShare(*land) : 0);
    SetActive(mDetailIcon, land != nullptr);
    ShowStars(mStarGrid, mData->Grade);
}

void LandScapeCell::StatSetting() {
    const LandScape* land = Owned();
    SetText(Stat(c_lv), LandScapeLook::LevelText(land ? land->EnchantLevel() : 0));
    // There is no piece count to read without an owned landscape, hence the fixed text; the level
    // above likewise falls back to 0.
    SetText(Stat(c_gauge), land ? LandScapeLook::PiecesText(*land) : "0/0");
}

void LandScapeCell::Click_Info() {
    LogInfo("Click Info");
    LandScape* land = Owned();
    if (!land) return GameUI::Instance()->POP_LandScapePopup(mData);
    // The detail popup can outlive this cell, so its refresh action checks `self` first. It then
    // updates the collection's prices and this one cell, not the whole list.
    GameUI::Instance()->POP_LandScapeDetailPopup(land, mSlot, mCloseAct, [self = Ref(this)] {
        if (!self) return;
        Run(self->mRefresthTicket);
        self->SettingObj();
    });
}
