/*
 * Shows what a building gains from its next grade and at what price, then takes the payment and
 * carries the remodel through. SetPopupInfo keeps the building, and ShowCosts stores the two costs
 * that Click_Remodeling later charges, so the price shown is the price paid. After payment,
 * Remodeling closes the popup with OK, then updates the slot, the awards and the saved data.
 */
#include "screens/street/buildings/RemodelingPopup.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Config.h"
#include "foundation/ConfigTable.h"
#include "foundation/Util.h"
#include "player/VLUser.h"
#include "player/Wealth.h"
#include "scene/GameLayer.h"
#include "scene/camera/ExpandCameraScript.h"
#include "screens/street/buildings/BuildingLooks.h"
#include "screens/street/hud/GameUI.h"
#include "ui/alerts/AlertManager.h"
#include "ui/sound/SoundController.h"
#include "world/buildings/BuildingManager.h"
#include "world/buildings/BuildingSlot.h"
#include "world/office/MyOfficeBoxAwardManager.h"
#include "world/streets/StreetManager.h"

REGISTER_COMPONENT(RemodelingPopup, PopupUI);

namespace {

// Grades count from 1, and entry 0 is the cost of leaving grade 1. With costs of 500 and 900,
// grade 2 gives 900, and grade 3, past the end of the list, gives 0. The grade must be at least 1.
int CostFrom(int grade, const std::vector<int>& costs) {
    return grade <= std::ssize(costs) ? costs[grade - 1] : 0;
}

}  // namespace

void RemodelingPopup::Describe(Schema<RemodelingPopup>& schema) {
    schema.Field("mBuildingImg", &RemodelingPopup::mBuildingImg);
    schema.Field("mPriceIncreaseLabel", &RemodelingPopup::mPriceIncreaseLabel);
    schema.Field("mSeatIncreaseLabel", &RemodelingPopup::mSeatIncreaseLabel);
    schema.Field("mWaitIncreaseLabel", &RemodelingPopup::mWaitIncreaseLabel);
    schema.Field("mGoldRemodeling", &RemodelingPopup::mGoldRemodeling);
    schema.Field("mDiaGoldRemodeling", &RemodelingPopup::mDiaGoldRemodeling);
    schema.Field("mGoldCost_1", &RemodelingPopup::mGoldCost_1);
    schema.Field("mGoldCost_2", &RemodelingPopup::mGoldCost_2);
    schema.Field("mDiaCost", &RemodelingPopup::mDiaCost);
    schema.Field("mParticle", &RemodelingPopup::mParticle);
    schema.Handler("Click_Remodeling", &RemodelingPopup::Click_Remodeling);
}

void RemodelingPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    if (const auto held = DataAs<PopupData_ContainBuilding>(data)) {
        SoundController::Instance().Effect_Remodeling();
        building = held->mbuilding;
    }
    if (building) {
        ShowGains();
        ShowCosts();
        SetParticleSorting(mParticle);
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void RemodelingPopup::ShowGains() {
    const int next = building->GradeLevel() + 1;
    BuildingLooks::ShowPicture(mBuildingImg, *building->Data(), next);
    // The factor is a share, so 0.5 reads as +50%.
    SetText(mPriceIncreaseLabel, Format("+{0}%", ConfigTable::GetGradeForPriceTimes(next) * 100));
    SetText(mSeatIncreaseLabel, Format("+{0}", ConfigTable::MaxAddSeatValue()));
    SetText(mWaitIncreaseLabel, Format("+{0}", ConfigTable::MaxAddWaitValue()));
}

void RemodelingPopup::ShowCosts() {
    mremodelGoldCost = CostFrom(building->GradeLevel(), building->Data()->RemodelingCosts_Gold);
    mremodelDiaCost = CostFrom(building->GradeLevel(), building->Data()->RemodelingCosts_Dia);
    // A diamond cost of 0 means a price in gold alone. For 500 gold and 20 diamonds the 500 goes
    // to mGoldCost_2; for 500 gold and no diamonds it goes to mGoldCost_1.
    const bool takesDiamonds = mremodelDiaCost > 0;
    SetActive(mDiaGoldRemodeling, takesDiamonds);
    SetActive(mGoldRemodeling, !takesDiamonds);
    SetText(takesDiamonds ? mGoldCost_2 : mGoldCost_1, Util::NumberSymbol(mremodelGoldCost, true));
    SetText(mDiaCost, std::to_string(mremodelDiaCost));
}

void RemodelingPopup::Click_Remodeling() {
    if (!building) return;
    Wealth& wealth = Wealth::Instance();
    // Both balances are compared before either is touched, so a plain lack of diamonds costs no
    // gold.
    const bool hasGold = wealth.Gold() >= mremodelGoldCost;
    const bool hasDiamonds = wealth.Diamond() >= mremodelDiaCost;
    if (hasGold && hasDiamonds) {
        if (wealth.UseGold(mremodelGoldCost) && wealth.UseDiamond(mremodelDiaCost)) Remodeling();
        return;
    }
    SoundController::Instance().EffectFailBTN();
    // At least one balance is short by now, so having the diamonds means that gold is what is
    // missing.
    if (hasDiamonds) {
        GameUI::Instance()->POP_GoldLack();
    } else if (hasGold) {
        GameUI::Instance()->POP_DiaLack();
    } else {
        GameUI::Instance()->POP_BothLack();
    }
}

void RemodelingPopup::Remodeling() {
    LogInfo("remodeling is success");
    SoundController::Instance().EffectUpgradeBuilding();
    if (ExpandCameraScript* camera = GameLayer::Instance()->mCameraController) {
        camera->CameraForceMove(building->SlotIndex, building->SlotDirection);
    }
    // The opener's action raises the grade here, so the lines below that read GradeLevel see the
    // new one. Were this moved down, the top-grade test would look at the old grade and miss the
    // remodel that reaches the top.
    HideAction_OK();

    if (BuildingSlot* slot = building->GetSlot()) slot->Click_Remodeling();
    VLUser::Instance().AddBuildingSlot(building->SlotDirection);
    AlertManager::Instance()->ShowNoticeText(AlertManager::NoticeType::Upgrade, building, Util::INVALID_INT);
    if (building->GradeLevel() == Config::CONST_MAX_GRADE_LEVEL) CountTopGradeAwards();
    // The save has to follow the grade change, or the stored building would keep its old grade.
    BuildingManager::Instance().SaveBulidingData();
    VLUser::Instance().SetPropertyPoint();
    GameLayer::LogEvnet_BuildingUpgrade(building->GradeLevel());
}

void RemodelingPopup::CountTopGradeAwards() const {
    MyOfficeBoxAwardManager& awards = MyOfficeBoxAwardManager::Instance();
    awards.AwardAddValue(AwardType::AdministrationAward, static_cast<int>(building->GetBuildingType()));
    // A top grade on the last street counts towards a second award as well, with the street's id
    // as the value.
    const int street = StreetManager::Instance().SelectStreet()->Id();
    if (street == StreetManager::kLastStreet) awards.AwardAddValue(AwardType::Street7Award, street);
}
