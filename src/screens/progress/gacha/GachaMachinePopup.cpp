/*
 * Plays out a draw whose results come with the popup's data. The machine idles until the tap, then
 * runs its action; a signal within the action sets off the burst, and its end opens the results.
 * The two kinds of machine differ in their animation names and ready sound.
 */
#include "screens/progress/gacha/GachaMachinePopup.h"

#include "engine/layout/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "screens/progress/gacha/ResultGachaPopup.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(GachaMachinePopup, PopupUI);
REGISTER_COMPONENT(BasicGachaPopup, GachaMachinePopup);
REGISTER_COMPONENT(RareGachaPopup, GachaMachinePopup);

namespace {

constexpr float kBurstSeconds = 2;

}  // namespace

void GachaMachinePopup::Describe(Schema<GachaMachinePopup>& schema) {
    schema.Field("mParticleObj", &GachaMachinePopup::mParticleObj);
    schema.Field("mGachmachine", &GachaMachinePopup::mGachmachine);
    schema.Field("mPrompt", &GachaMachinePopup::mPrompt);
    schema.Handler("Click_Action", &GachaMachinePopup::Click_Action);
}

void GachaMachinePopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    resultData = DataAs<ResultGachaPopupData>(data);
    // Without result data neither the ready sound nor the idle animation starts, and
    // AnimationComplete opens nothing.
    if (resultData) PlayReadySound();
    if (resultData && mGachmachine) {
        SetActive(mGachmachine, true);
        mGachmachine->Initialize();
        mGachmachine->Play(mIdle, true);
    }
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void GachaMachinePopup::Click_Action() {
    // The exchange gives back the old value, so the first tap passes and later ones stop here. A
    // second pass would restart the action and add the handlers again.
    if (std::exchange(isAction, true)) return;
    SoundController::Instance().EffectGahcaAction();
    SetActive(mPrompt, false);
    if (!mGachmachine) return;
    mGachmachine->Play(mAction, false);
    // The idle loop waits behind the action, so the machine keeps moving once its act is over.
    mGachmachine->Queue(mIdle, true);
    mGachmachine->Completed.Add(this, &GachaMachinePopup::AnimationComplete);
    mGachmachine->Signalled.Add(this, &GachaMachinePopup::State_Event);
}

void GachaMachinePopup::State_Event(std::string_view event) {
    if (event != "boom") return;
    SoundController::Instance().EffectGachaBoom();
    SetActive(mParticleObj, true);
    // The particles are switched off again after 2 seconds.
    Invoke(&GachaMachinePopup::DeActivePaticlle, kBurstSeconds);
}

void GachaMachinePopup::AnimationComplete(std::string_view animation) {
    // Just the action's own end counts; the idle loop queued after it must not open the results
    // again.
    if (animation != mAction || !resultData) return;
    // The callback closes the machine along with the results. It holds a Ref and tests it, because
    // the machine may be gone by then.
    GameUI::Instance()->POP_ResultPop(resultData, [self = Ref(this)] {
        if (self) self->HideAction_Cancel();
    });
}

void BasicGachaPopup::PlayReadySound() const {
    SoundController::Instance().EffectGachaReady();
}

void RareGachaPopup::PlayReadySound() const {
    SoundController::Instance().EffectGachaReadyVIP();
}
