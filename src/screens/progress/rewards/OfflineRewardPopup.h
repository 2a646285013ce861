#pragma once

#include "ui/popups/PopupUI.h"

class Skeleton;

// Welcomes the player back with the gold earned meanwhile, and offers to multiply it for an ad or for diamonds.
class OfflineRewardPopup final : public PopupUI {
public:
    static void Describe(Schema<OfflineRewardPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_ADVIEW();
    void Click_Dia();
    void BackSpriteSetting(int order);

private:
    // What must be added to the gold already granted to make it that many times as much.
    int64_t BonusFor(int multiple) const { return int64_t{m_RewarValue} * std::max(multiple - 1, 1); }

    Ref<Skeleton> Characterskeleton;
    Ref<Sprite> mbackimg;
    Ref<Label> mRewardvalue;
    Ref<Label> mTimeValue;
    Ref<Label> AD_Multiple;
    Ref<Label> Dia_Multiple;
    Ref<Label> Dia_Cost;
    int m_RewarValue = 0;
};
