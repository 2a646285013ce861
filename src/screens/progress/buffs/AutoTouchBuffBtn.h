#pragma once

#include "engine/scene/Node.h"

class AutoBuff;
class Label;
class Skeleton;
class TimerUI;
class Tween;

// The HUD button that offers the auto touch. Its countdown is what uses up a timed one.
class AutoTouchBuffBtn final : public Component {
public:
    static void Describe(Schema<AutoTouchBuffBtn>& schema);

    bool CheckBuff() const;
    void RefreshBuff();
    void SettingTimer(bool active);
    void SettingImg(bool active);
    void SettingSkeleton(bool active);
    void Click_ADviewGuestBuff();

private:
    // The looks of the timed and of the permanent auto touch.
    Ref<Node> mAutoBox;
    Ref<Node> mInfinityBox;
    Ref<Label> mInfinityValue;
    // Invites a tap while none runs.
    Ref<Tween> tweenScale;
    Ref<TimerUI> mTimer;
    Ref<Node> mActiveBox;
    Ref<Node> mDeActiveBox;
    Ref<Skeleton> mSkeleton;
    Ref<AutoBuff> mBuffBox;
};
