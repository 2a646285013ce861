#pragma once

#include "screens/street/MoveButton.h"

class Label;
class Layout;
class ProgressBar;
class RewardPoolData;
class Sprite;
class TimeMissionData;
class TimerUI;

// The HUD panel that slides in with one time mission, and leaves until the next once that is claimed or has run out.
class TimeMissionButton final : public MoveButton {
public:
    static void Describe(Schema<TimeMissionButton>& schema);

    // Brings in the selected mission, and starts or resumes it.
    void StartButtonAnimation() override;
    void RefreshGaugeTimemission();
    // Shows the box that fits the progress, and stops the countdown at the goal.
    bool CheckComplete();
    void OnChangeLang();
    void OnEnable() override { OnChangeLang(); }
    // Opens or closes the description.
    void ActiveFrame(bool active);
    void Click_OpenTimeFrame();
    void Click_CloseTime();
    void Click_RewardTimeMission();
    void OnClick() {}
    void SetFailTimeMission();
    void ReAppearTimeMission();

    // The row of the mission on offer; null between two missions.
    const TimeMissionData* TimeData() const { return mTimedata; }

private:
    void ShowReward();
    void StartCountdown(float seconds);
    void PlayRewardEffect();
    void Leave();

    Ref<Node> timeObj;
    Ref<Node> openObj;
    Ref<Node> closeObj;
    // Plays forwards to close the description.
    Ref<TweenPosition> mTimeMission_Tween;
    Ref<Node> mArrow;
    Ref<TimerUI> mtimer;
    Ref<ProgressBar> mGauge;
    Ref<Label> mGaugeLabel;
    Ref<Label> mTimeDes;
    Ref<Node> mMissionBox;
    Ref<Node> mSuccessBox;
    // The reward shows in both boxes.
    Ref<Sprite> mWealthType;
    Ref<Sprite> mWealthType_2;
    Ref<Label> mRewardValue;
    Ref<Label> mRewardValue_2;
    const Layout* mRewardSkeletonPrefab = nullptr;
    Ref<Node> mRewardEffectPlace;

    const TimeMissionData* mTimedata = nullptr;
    const RewardPoolData* rewardData = nullptr;
};
