#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"

class ProgressBar;
class Skeleton;
class TimerUI;

// A page for a boost that ends at a date, with its countdown, its gauge and a character who shows whether it runs.
class BoostPage : public Component {
public:
    static void Describe(Schema<BoostPage>& schema);

    // Also runs when the countdown ends.
    virtual void Refresh() = 0;
    // Whether the boost runs.
    virtual bool IsActive() const = 0;

    void OnCreate() override;
    void OnEnable() override;

protected:
    // The character wears the skin and plays the animations "<skin>_on" and "<skin>_off".
    explicit BoostPage(std::string_view skin) : mSkin(skin) {}

    // The gauge is full with `fullSeconds` left.
    void ShowCountdown(DateTime end, float fullSeconds);
    void ShowNoCountdown();
    void ShowLook(bool active);

private:
    void PoseCharacter(bool running);
    void FollowGauge();
    // Moves the gauge on a thousandth of its length at a time, and stops once it is nearly empty.
    Routine ProgressbarSetting(DateTime end, float fullSeconds);

    std::string_view mSkin;
    Ref<Skeleton> mCharacter;
    Ref<Node> ActiveObj;
    Ref<Node> DeActiveObj;
    Ref<TimerUI> mTimer;
    Ref<ProgressBar> mGauge;
    // What the gauge follows while the boost runs; its routine ends when the page is hidden.
    std::optional<std::pair<DateTime, float>> mGaugeSpan;
    RoutineId mGaugeRoutine = 0;
};
