#pragma once

#include "screens/progress/buffs/BoostPage.h"

// The page on which ads buy double income, and every third one a free rare draw, once a day.
class EventLayer final : public BoostPage {
public:
    static void Describe(Schema<EventLayer>& schema);

    EventLayer() : BoostPage("gold") {}

    bool IsActive() const override;
    void Refresh() override;
    void ActiveEvent();
    void ActiveLandscapeGacha();

    void Click_ADVIEW();
    void Click_EventGacha();

private:
    Ref<Node> VideoObj;
    // The claim button and its disabled form.
    Ref<Node> mClaim;
    Ref<Node> mDeClaim;
    // One mark for each ad that has been counted.
    std::vector<Ref<Node>> mADCountObjs;
    Ref<TimerUI> mGachaTimer;
};
