#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"

class TimerUI;

// The HUD button that counts down the double income and opens its popup.
class GoldEventBtn final : public Component {
public:
    static void Describe(Schema<GoldEventBtn>& schema);

    bool IsGoldBuff() const;
    void RefreshBuff();
    void TimerSetting(DateTime end);
    void OnClick();

private:
    Ref<TimerUI> mTimer;
};
