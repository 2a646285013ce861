/*
 * Shows the time left on a construction as a gauge and a countdown, with an ad as the way to
 * shorten it. SetPopupInfo hands the building to CountDown, and each timer change then comes back
 * through SetTimerProgress. The countdown's end cancels the popup, while a watched ad ends in OK.
 */
#include "screens/street/buildings/ConstructionTimeReducePopup.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/ProgressBar.h"
#include "scene/GameLayer.h"
#include "screens/CountedAd.h"
#include "ui/widgets/TimerUI.h"
#include "world/buildings/Building.h"

REGISTER_COMPONENT(ConstructionTimeReducePopup, PopupUI);

void ConstructionTimeReducePopup::Describe(Schema<ConstructionTimeReducePopup>& schema) {
    schema.Field("mGauge", &ConstructionTimeReducePopup::mGauge);
    schema.Field("mtimerUI", &ConstructionTimeReducePopup::mtimerUI);
    schema.Handler("Click_ADView", &ConstructionTimeReducePopup::Click_ADView);
}

void ConstructionTimeReducePopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    const auto held = DataAs<PopupData_ContainBuilding>(data);
    if (held && held->mbuilding) CountDown(*held->mbuilding);
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void ConstructionTimeReducePopup::CountDown(const Building& building) {
    mMax = static_cast<float>(building.Data()->BuildTime);
    // This needs mMax in place, as it draws the share left, such as 90 of 360 seconds as 0.25. It
    // also stores the time that startTimer takes below.
    SetTimerProgress(building.GetConstructionRemainTime());
    if (!mtimerUI) return;
    mtimerUI->setTextType(TimeTextType::HHMMSS);
    mtimerUI->ChangeTimerCallback = [this](float secondsLeft) { SetTimerProgress(secondsLeft); };
    mtimerUI->setFinishedCallback([this] { OnClickCancel(); });
    mtimerUI->Reset();
    mtimerUI->startTimer(mConstructionTime);
}

void ConstructionTimeReducePopup::SetTimerProgress(float secondsLeft) {
    mConstructionTime = secondsLeft;
    SetValue(mGauge, GetGaugeValue());
}

void ConstructionTimeReducePopup::Click_ADView() {
    // The popup may be gone when the ad ends, so the lambda holds its own copy of the OK action
    // and runs that instead.
    ShowCountedAd([self = Ref(this), shorten = m_okAction] {
        GameLayer::AnalyticsLogEvent(LogEventName::ad_construction);
        self ? self->OnClickOK() : Run(shorten);
    });
}
