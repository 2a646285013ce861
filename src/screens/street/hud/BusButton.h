#pragma once

#include "screens/street/MoveButton.h"

class TimerUI;

// Offers the tourist bus every other minute, and stays with a countdown for as long as a bus runs.
class BusButton final : public MoveButton {
public:
    static void Describe(Schema<BusButton>& schema);

    static constexpr float DurationTime = 60;
    static inline Event<> OnDisApear;

    // It arrives, and it leaves.
    void StartButtonAnimation() override;
    void ResetAnimation() override;
    // These two schedule its next arrival and its departure, in place of a pending one.
    void StartButtonInvoke();
    void ResetButtonInvoke();
    void CancelStarAnimtion() { CancelInvoke(&BusButton::StartButtonAnimation); }
    void CancelResetAnimation() { CancelInvoke(&BusButton::ResetAnimation); }

    void RefreshBuff();
    void TimerSetting(float seconds);
    void OnClick();

private:
    // Draws the eye once the button is in.
    Ref<Node> mScaleObj;
    Ref<TimerUI> mTimer;
    // It has not been on the screen yet.
    bool isfirst = true;
};
