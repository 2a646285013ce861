/*
 * Plays the failure sound and a one-shot animation whose end calls OnClickCancel, so the popup
 * closes itself by the cancel route. Without a skeleton there is no such callback, and the popup
 * stays until it is closed otherwise.
 */
#include "screens/progress/missions/TimeMissionFailedPopup.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "scene/effects/SkeletonEffectManager.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(TimeMissionFailedPopup, PopupUI);

void TimeMissionFailedPopup::Describe(Schema<TimeMissionFailedPopup>& schema) {
    schema.Field("mFailSkeleton", &TimeMissionFailedPopup::mFailSkeleton);
}

void TimeMissionFailedPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SoundController::Instance().Effect_MissinFailedPop();
    if (mFailSkeleton) SkeletonEffectManager::Instance().PlayEffectOnce(mFailSkeleton, [this] { OnClickCancel(); });
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}
