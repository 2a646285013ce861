/*
 * Puts the game to sleep when the popup starts and wakes it when the slider is let go at its end.
 * Sleep is a flag on GameUI together with a disabled street camera, and SetSleeping changes both
 * so that they stay in step.
 */
#include "screens/progress/settings/SleepModePopup.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/ProgressBar.h"
#include "scene/GameLayer.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(SleepModePopup, PopupUI);

namespace {

void SetSleeping(bool sleeping) {
    GameUI::Instance()->IsSleepMode = sleeping;
    // An open full-screen popup keeps the street hidden.
    Component::SetEnabled(GameLayer::Instance()->IngameCamera, !sleeping && GameUI::FullScreenPopupCount() == 0);
}

}  // namespace

void SleepModePopup::Describe(Schema<SleepModePopup>& schema) {
    schema.Field("mslider", &SleepModePopup::mslider);
    schema.Field("mSkeletonObj", &SleepModePopup::mSkeletonObj);
}

void SleepModePopup::Start() {
    if (mslider) mslider->dropped.Add(this, &SleepModePopup::ChangeSlider);
    if (const Panel* panel = popupPanel.front())
        SetSorting(mSkeletonObj, panel->GetSortingLayer(), panel->SortingOrder() + 5);
    SoundController::Instance().Effect_OfflineReward();
    SetSleeping(true);
}

void SleepModePopup::ChangeSlider() {
    LogInfo("ChangeSlider");
    // Only a full slide counts: let go at 0.9 the slider jumps back to 0 and the game sleeps on.
    if (mslider->Value() != 1) return mslider->SetValue(0);
    WakeUp();
}

void SleepModePopup::WakeUp() {
    LogInfo("Sleep Mode DeActive");
    SetSleeping(false);
    SoundController::Instance().Effect_GoldEventPopup();
    HideAction_Cancel();
}
