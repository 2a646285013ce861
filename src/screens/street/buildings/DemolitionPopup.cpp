/*
 * Shows the building to be demolished, plays the blast and then confirms. Click_Remove sets
 * isRemove, which blocks a second click and a cancel, and EndAnimation answers OK once the blast
 * has had its time. Until then the building stays.
 */
#include "screens/street/buildings/DemolitionPopup.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"
#include "screens/street/buildings/BuildingLooks.h"
#include "ui/alerts/AlertManager.h"
#include "ui/sound/SoundController.h"
#include "world/buildings/BuildingManager.h"

REGISTER_COMPONENT(DemolitionPopup, PopupUI);

namespace {

constexpr float kExplosionSeconds = 1;

}  // namespace

void DemolitionPopup::Describe(Schema<DemolitionPopup>& schema) {
    schema.Field("mBuildingImg", &DemolitionPopup::mBuildingImg);
    schema.Field("mBombSkeleton", &DemolitionPopup::mBombSkeleton);
    schema.Field("mBombParticle", &DemolitionPopup::mBombParticle);
    schema.Handler("Click_Remove", &DemolitionPopup::Click_Remove);
    schema.Handler("Click_Cancel", &DemolitionPopup::Click_Cancel);
}

void DemolitionPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    const auto held = DataAs<PopupData_ContainBuilding>(data);
    if (held && held->mbuilding) {
        BuildingLooks::ShowPicture(mBuildingImg, *held->mbuildingData, held->mbuilding->GradeLevel());
        SetActive(mBombSkeleton, false);
        // The particle stays hidden until Click_Remove turns it on.
        SetActive(mBombParticle, false);
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void DemolitionPopup::Click_Remove() {
    if (isRemove) return;
    // The last completed building has to stay. The refusal comes before isRemove is set, so the
    // popup can still be cancelled.
    if (BuildingManager::Instance().CompleteBuildings().size() == 1) {
        return AlertManager::Instance()->ShowWarningText(AlertManager::WaringType::BuildingLess);
    }
    isRemove = true;
    SetActive(mBombParticle, true);
    SoundController::Instance().EffectBomb();
    // EndAnimation leads to OnClickOK, so the delay lets the blast play before the popup answers.
    Invoke(&DemolitionPopup::EndAnimation, kExplosionSeconds);
}

void DemolitionPopup::OnClickCancel() {
    if (!isRemove) PopupUI::OnClickCancel();
}
