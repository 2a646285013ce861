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

    void OnCreate() override;

protected:
    // The character wears the skin and plays the animations "<skin>_on" and "<skin>_off".
    explicit BoostPage(std::string_view skin) : mSkin(skin) {}

    // The gauge is full with `fullSeconds` left.
    void ShowCountdown(DateTime end, float fullSeconds);
    void ShowNoCountdown();
    void ShowLook(bool active);

private:
    void PoseCharacter(bool running);

    std::string_view mSkin;
    Ref<Skeleton> mCharacter;
    Ref<Node> ActiveObj;
    Ref<Node> DeActiveObj;
    Ref<TimerUI> mTimer;
    Ref<ProgressBar> mGauge;
};
