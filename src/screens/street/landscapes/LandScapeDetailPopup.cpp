/*
 * Shows one owned landscape and carries out its upgrade, placement, removal and sale. SetPopupInfo
 * takes the landscape, the optional slot and the opener's refresh action from the popup data; the
 * click handlers change the landscape and then either redraw through RefreshData or close. Changes
 * that affect the street are applied by LandScapeManager's EquipAndRealease: at once for placing,
 * taking out and selling a placed landscape, but after upgrades only when the popup is cancelled.
 */
#include "screens/street/landscapes/LandScapeDetailPopup.h"

#include "engine/base/Logging.h"
#include "engine/input/Collider.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Util.h"
#include "foundation/VLUtil.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "player/missions/MissionManager.h"
#include "player/tutorial/TutorialManager.h"
#include "scene/effects/UpgradeSkeleton.h"
#include "screens/street/hud/GameUI.h"
#include "screens/street/landscapes/LandScapeLook.h"
#include "screens/street/landscapes/LandScapeStat.h"
#include "ui/sound/SoundController.h"
#include "world/landscapes/LandScapeManager.h"
#include "world/landscapes/LandScapeSlot.h"

REGISTER_COMPONENT(LandScapeDetailPopup, LandScapeCardPopup);

namespace {

constexpr int kUpgradeEffectLift = 10;

}  // namespace

void LandScapeDetailPopup::Describe(Schema<LandScapeDetailPopup>& schema) {
    schema.Field("mHereEffect", &LandScapeDetailPopup::mHereEffect);
    schema.Field("mStreetTypeGrid", &LandScapeDetailPopup::mStreetTypeGrid);
    schema.Field("mEquipImg", &LandScapeDetailPopup::mEquipImg);
    schema.Field("mButtonsGrid", &LandScapeDetailPopup::mButtonsGrid);
    schema.Field("mSetupBtn", &LandScapeDetailPopup::mSetupBtn);
    schema.Field("mRealeaseBtn", &LandScapeDetailPopup::mRealeaseBtn);
    schema.Field("SellBtn", &LandScapeDetailPopup::SellBtn);
    schema.Field("mOKBtn", &LandScapeDetailPopup::mOKBtn);
    schema.Field("mGauge", &LandScapeDetailPopup::mGauge);
    schema.Field("mGaugeValue", &LandScapeDetailPopup::mGaugeValue);
    schema.Field("mUpgradeEffect", &LandScapeDetailPopup::mUpgradeEffect);
    schema.Field("mUpgradeSkeletonPrefab", &LandScapeDetailPopup::mUpgradeSkeletonPrefab);
    schema.Field("mUpgradeBtn", &LandScapeDetailPopup::mUpgradeBtn);
    schema.Field("mWealthIcon", &LandScapeDetailPopup::mWealthIcon);
    schema.Field("mUpgradelabel", &LandScapeDetailPopup::mUpgradelabel);
    schema.Field("mPrice", &LandScapeDetailPopup::mPrice);
    schema.Handler("Click_Upgrade", &LandScapeDetailPopup::Click_Upgrade);
    schema.Handler("Click_SetupBuilding", &LandScapeDetailPopup::Click_SetupBuilding);
    schema.Handler("Click_RealeaseLandScape", &LandScapeDetailPopup::Click_RealeaseLandScape);
    schema.Handler("Click_RemoveDecoratioin", &LandScapeDetailPopup::Click_RemoveDecoratioin);
}

void LandScapeDetailPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    // With data of another type both pointers stay null and the card is left unfilled. The click
    // handlers therefore test mLandscape before they touch mData.
    mData = DataAs<LandScapeDetailPopupData>(data);
    mLandscape = mData ? mData->mlandScape : nullptr;
    if (mLandscape) {
        ShowCard(*mLandscape->Data(), mLandscape->Data()->defaultName());
        ShowPlacement();
        RefreshData();
    }
    // Follows RefreshData, which would otherwise hide the sell button again for a landscape at
    // level 1 without pieces.
    if (VLUser::tutorialIsFirst) OnSellBtn();
    // The next tutorial steps hide the sell button and then place the landscape, just as a tap on
    // the setup button would.
    TutorialManager::TutorialAddEventAction(QuestType::LandScapeGacha, 2, this, &LandScapeDetailPopup::OffSellBtn);
    TutorialManager::TutorialAddEventAction(QuestType::LandScapeGacha, 3, this,
                                            &LandScapeDetailPopup::Click_SetupBuilding);
    // Several upgrades in one visit lead to a single update of the street, after the opener's own
    // cancel action.
    PopupUI::SetPopupInfo(type, data, ok, [this, cancel] {
        Run(cancel);
        if (isUpgrade) LandScapeManager::Instance().EquipAndRealease();
    });
}

// Call once per opening: for a placed landscape each call adds another mark to the street grid.
void LandScapeDetailPopup::ShowPlacement() {
    const bool placed = mLandscape->IsEquip();
    SetActive(mEquipImg, placed);
    SetActive(mRealeaseBtn, placed);
    // Placing needs a slot to place into, so the button stays hidden when the popup was opened
    // without one.
    SetActive(mSetupBtn, mData->mSlot && !placed);
    Node* place = mStreetTypeGrid ? mStreetTypeGrid->Child(mLandscape->Data()->id) : nullptr;
    if (placed && place && mHereEffect) mHereEffect->Instantiate(place);
}

void LandScapeDetailPopup::RefreshData() {
    const LandScape& land = *mLandscape;
    StatRefresh();
    // In just this case the upgrade, setup and release buttons are all hidden, so the OK button
    // takes their place.
    SetActive(mOKBtn, land.IsMaxLevel() && !mData->mSlot && !land.IsEquip());
    // There is nothing to sell at level 1 with no pieces. Level 1 with 3 pieces, or level 2 with
    // none, shows the button.
    SetActive(SellBtn, land.EnchantLevel() != 1 || land.CurrentPieceCount() > 0);
    SetText(mLevel, LandScapeLook::LevelText(land.EnchantLevel()));
    SetValue(mGauge, LandScapeLook::PiecesShare(land));
    SetText(mGaugeValue, LandScapeLook::PiecesText(land));
    UpgradeActive(land.CanUpgrade());
    // Comes last, because the lines above change which buttons are visible.
    Reposition(mButtonsGrid);
}

void LandScapeDetailPopup::StatRefresh() {
    if (mStat_1) mStat_1->SettingStat(mLandscape, mLandscape->Data()->SkillType_1);
    if (mStat_2) mStat_2->SettingStat(mLandscape, mLandscape->Data()->SkillType_2);
    Reposition(mStatGrid);
}

// Without enough progress the upgrade button stays visible but grey, with its collider off so that
// it takes no taps. At the top level it disappears. Gold is not considered here; Click_Upgrade
// finds out when it tries to pay.
void LandScapeDetailPopup::UpgradeActive(bool active) {
    const Color ink = VLUtil::GetLabelColor(active);
    SetActive(mUpgradeEffect, active);
    SetActive(mUpgradeBtn, !mLandscape->IsMaxLevel());
    SetSprite(mUpgradeBtn, active ? Util::ActiveBtnColor_Green : Util::DeActiveButtonSpriteName);
    if (mUpgradeBtn) SetEnabled(mUpgradeBtn->GetNode().Get<Collider>(), active);
    SetColor(mUpgradelabel, ink);
    SetSprite(mWealthIcon, active ? Util::ActiveGoldIconName : Util::DeActiveGoldIconName);
    SetText(mPrice, Util::NumberSymbol(mLandscape->CurrentEnchantData()->EnchantPrice));
    SetColor(mPrice, active ? Util::WhiteColor : ink);
    // Text and outline swap colours: white on ink when active, ink on white when not.
    if (mPrice) mPrice->SetOutlineColor(active ? ink : Util::WhiteColor);
}

void LandScapeDetailPopup::Click_Upgrade() {
    LogInfo("LandScape upgrade");
    if (!mLandscape || !mLandscape->CanUpgrade()) return;
    // The price belongs to the current level, so it has to be read and paid before Upgrade raises
    // that level.
    if (!Wealth::Instance().UseGold(mLandscape->CurrentEnchantData()->EnchantPrice)) {
        GameUI::Instance()->POP_GoldLack();
        return LogError("Gold Less");
    }
    // Tells the cancel action that the street's buffs need an update on closing.
    isUpgrade = true;
    SoundController::Instance().EffectMainBTN();
    mLandscape->Upgrade();
    MissionManager::Instance().AddValue(MissionType::LandScapeUpgrade, 1);
    // Lets the opener redraw while this popup stays open on top of it.
    Run(mData->mRefreshpopupCells);
    CreateUpgradeSkeleton();
    RefreshData();
    LandScapeManager::Instance().SaveLandScapeData();
}

void LandScapeDetailPopup::CreateUpgradeSkeleton() {
    if (!mUpgradeBtn) return;
    if (auto* effect = Instantiate<UpgradeSkeleton>(mUpgradeSkeletonPrefab, &mUpgradeBtn->GetNode())) {
        // The effect takes the sorting layer of the popup's first panel and a depth 10 above
        // LowDepth, so popupPanel must not be empty.
        effect->SkeletonAnimationDo(LowDepth + kUpgradeEffectLift, popupPanel.front()->GetSortingLayer());
    }
}

void LandScapeDetailPopup::Click_SetupBuilding() {
    LogInfo("LandScape Setup");
    if (!mLandscape || !mData->mSlot) return;
    // A slot is identified by its place among its siblings. The index is stored first, since
    // EquipAndRealease takes no argument and can only work from what the landscapes hold.
    mLandscape->SetSlotIndex(mData->mSlot->ChildNum());
    LandScapeManager::Instance().EquipAndRealease();
    mData->mSlot->EquipEffect();
    HideAction_OK();
    SoundController::Instance().EffectLandScapeEquip();
}

void LandScapeDetailPopup::Click_RealeaseLandScape() {
    if (!mLandscape) return;
    // Frees the slot before the street is updated, for the same reason as in Click_SetupBuilding.
    mLandscape->RealeaseSlot();
    LandScapeManager::Instance().EquipAndRealease();
    OnClickOK();
}

void LandScapeDetailPopup::Click_RemoveDecoratioin() {
    if (!mLandscape) return;
    // The sale is settled in another popup, and this one may be closed before it calls back.
    GameUI::Instance()->POP_RemoveLandScape(mLandscape, [self = Ref(this)] {
        if (self) self->OnSold();
    });
}

// Runs after the sale and still reads mLandscape, so the object has to survive being sold.
void LandScapeDetailPopup::OnSold() {
    Run(mData->mRefreshpopupCells);
    // Its skills are back at level 1, which the HUD's buffs must show as well as its slot.
    if (mLandscape->IsEquip()) LandScapeManager::Instance().EquipAndRealease();
    HideAction_OK();
}
