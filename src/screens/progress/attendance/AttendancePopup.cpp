/*
 * Runs the daily reward calendar: it fills the day cells, remembers today's, and pays its reward
 * plainly or multiplied after an ad. SetPopupInfo must come first, as it sets the validity and the
 * cell that both claim buttons rely on. Paying and recording are separate steps:
 * AttendanceCell::OnReward presents the reward, while the wrapped OK action records the day with
 * the manager.
 */
#include "screens/progress/attendance/AttendancePopup.h"

#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/ConfigTable.h"
#include "player/AttendanceManager.h"
#include "scene/GameLayer.h"
#include "screens/CountedAd.h"
#include "screens/progress/GreyOut.h"
#include "screens/progress/attendance/AttendanceCell.h"
#include "screens/progress/rewards/RewardPopupData.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(AttendancePopup, PopupUI);

void AttendancePopup::Describe(Schema<AttendancePopup>& schema) {
    schema.Field("mGrid", &AttendancePopup::mGrid);
    schema.Field("mClaim", &AttendancePopup::mClaim);
    schema.Field("mClaimLabel", &AttendancePopup::mClaimLabel);
    schema.Field("mAdviewBtn", &AttendancePopup::mAdviewBtn);
    schema.Field("mADViewImg", &AttendancePopup::mADViewImg);
    schema.Field("mADviewLabel", &AttendancePopup::mADviewLabel);
    schema.Field("mADInfoObj", &AttendancePopup::mADInfoObj);
    schema.Handler("Click_OK", &AttendancePopup::Click_OK);
    schema.Handler("Click_ADView", &AttendancePopup::Click_ADView);
    schema.Handler("Click_ADInfoBtn", &AttendancePopup::Click_ADInfoBtn);
}

void AttendancePopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    if (mGrid) {
        const AttendanceManager& attendance = AttendanceManager::Instance();
        // Without a grid this stays false, so both buttons are greyed out and their handlers
        // return early.
        IsValid = attendance.Valid();
        for (AttendanceCell* cell : mGrid->GetAllBelow<AttendanceCell>()) {
            cell->ShowCell(IsValid);
            if (cell->ChildNum() == attendance.ContinousDayNum()) todayCell = cell;
        }
    }
    if (!IsValid) {
        GreyOut(mClaim, mClaimLabel);
        GreyOut(mAdviewBtn, mADviewLabel, mADViewImg, "icon_ad_off");
    }
    SetInfoFrame(IsInfoOn);
    // Recording the day is part of the OK action given to the base class, so the plain claim and
    // the ad share it. The caller's own action runs before the day is recorded.
    const auto takeToday = [ok] {
        Run(ok);
        AttendanceManager::Instance().OnReward();
    };
    PopupUI::SetPopupInfo(type, data, takeToday, cancel);
}

// Empty when no cell matched today or when its day has no pool.
std::optional<RewardPopupData> AttendancePopup::TodaysReward() const {
    return todayCell ? todayCell->PreparedReward() : std::nullopt;
}

void AttendancePopup::Click_OK() {
    if (!IsValid) return;
    // A day without a prepared reward still closes with OK and so is recorded as taken.
    if (const auto reward = TodaysReward()) AttendanceCell::OnReward(*reward, 1);
    HideAction_OK();
}

void AttendancePopup::Click_ADView() {
    if (!IsValid) return;
    // The reward is copied into the callback, because the popup and its cells may be gone when the
    // ad ends.
    ShowCountedAd([self = Ref(this), reward = TodaysReward()] {
        // Asked of the manager again rather than of IsValid, since the day may have been taken
        // while the ad ran. Without it the reward could be paid twice.
        if (!AttendanceManager::Instance().Valid()) return;
        if (reward) AttendanceCell::OnReward(*reward, ConfigTable::GetADViewRates());
        GameLayer::AnalyticsLogEvent(LogEventName::ad_attendance);
        // Exactly one of the two paths records the day: the popup's OK action if it can still be
        // pressed, or else the direct call below.
        if (self && self->TakesPresses()) return self->OnClickOK();
        AttendanceManager::Instance().OnReward();
    });
}

void AttendancePopup::Click_ADInfoBtn() {
    SoundController::Instance().EffectMainBTN();
    IsInfoOn = !IsInfoOn;
    SetInfoFrame(IsInfoOn);
}
