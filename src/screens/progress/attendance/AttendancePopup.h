#pragma once

#include "ui/popups/PopupUI.h"

class AttendanceCell;
struct RewardPopupData;

// The calendar of daily rewards, where today's is taken plainly or multiplied after an ad.
class AttendancePopup final : public PopupUI {
public:
    static void Describe(Schema<AttendancePopup>& schema);

    // Closing it with OK takes today.
    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_OK();
    void Click_ADView();
    void Click_ADInfoBtn();
    void SetInfoFrame(bool active) { SetActive(mADInfoObj, active); }

private:
    std::optional<RewardPopupData> TodaysReward() const;

    // Its children are the days.
    Ref<Node> mGrid;
    Ref<Sprite> mClaim;
    Ref<Label> mClaimLabel;
    Ref<Sprite> mAdviewBtn;
    Ref<Sprite> mADViewImg;
    Ref<Label> mADviewLabel;
    Ref<Node> mADInfoObj;

    Ref<AttendanceCell> todayCell;
    bool IsValid = false;
    bool IsInfoOn = false;
};
