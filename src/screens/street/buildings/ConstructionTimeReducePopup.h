#pragma once

#include "ui/popups/PopupUI.h"

class ProgressBar;
class TimerUI;

// Counts down a construction and offers an ad to shorten it. The opener's OK action takes the time off.
class ConstructionTimeReducePopup final : public PopupUI {
public:
    static void Describe(Schema<ConstructionTimeReducePopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    // The share of the construction that is left.
    float GetGaugeValue() const { return Ratio(mConstructionTime, mMax); }
    void Click_ADView();

private:
    void CountDown(const Building& building);
    void SetTimerProgress(float secondsLeft);

    Ref<ProgressBar> mGauge;
    Ref<TimerUI> mtimerUI;
    float mConstructionTime = 0;
    float mMax = 0;
};
