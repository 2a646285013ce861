/*
 * Shows a countdown on the button while the player's gold buff lasts and hides it otherwise,
 * taking both the state and the end time from VLUser.
 */
#include "screens/progress/buffs/GoldEventBtn.h"

#include "engine/layout/Schema.h"
#include "player/VLUser.h"
#include "screens/street/hud/GameUI.h"
#include "ui/widgets/TimerUI.h"

REGISTER_COMPONENT(GoldEventBtn, Component);

void GoldEventBtn::Describe(Schema<GoldEventBtn>& schema) {
    schema.Field("mTimer", &GoldEventBtn::mTimer);
    schema.Handler("OnClick", &GoldEventBtn::OnClick);
}

bool GoldEventBtn::IsGoldBuff() const {
    return VLUser::Instance().isGoldBuff();
}

void GoldEventBtn::RefreshBuff() {
    SetActive(mTimer, IsGoldBuff());
    if (IsGoldBuff()) TimerSetting(VLUser::Instance().GoldBuffTime());
}

void GoldEventBtn::TimerSetting(DateTime end) {
    if (!mTimer) return;
    mTimer->Reset();
    mTimer->setTextType(TimerUI::TextType::HHMMSS);
    // The end of the countdown runs RefreshBuff, which hides the timer, or starts it anew if the
    // buff is still on.
    mTimer->setFinishedCallback([this] { RefreshBuff(); });
    mTimer->startTimer(end);
}

void GoldEventBtn::OnClick() {
    GameUI::Instance()->POP_GoldEventpopup();
}
