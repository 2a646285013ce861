#pragma once

#include <string>

#include "engine/scene/Node.h"

class GaugeMoveBtn;
class Label;
class ProgressBar;
class Sprite;
class TimerUI;

// The gauge that shows the auto touch at work while the street is in manage mode.
class AutoBuff final : public Component {
public:
    static void Describe(Schema<AutoBuff>& schema);

    // The strength of the permanent auto touch, such as "+25%".
    static std::string InfinityText();

    bool IsAuto() const;
    void CheckAutoBuff();
    void SettingAutoBuff(bool active);
    void SettingTimer(bool active);
    void AutoBuffIconActive();
    void GaugeAnimation(bool active);

    // The touch gauge reports its mode and its fill here.
    void TouchBtnControllGaugeMove(bool manageMode);
    void SetGaugeValue(float value);

private:
    Ref<Node> mAutoBuffIcon;
    Ref<Node> mAutoTimerObj;
    Ref<Sprite> mAutoSprite;
    Ref<TimerUI> mtimer;
    Ref<Node> mInfinityAuto;
    Ref<Label> mInfinityValue;
    Ref<GaugeMoveBtn> mAutoGaugeMoveBtn;
    Ref<ProgressBar> mGauge;
    bool IsManagemode = false;
};
