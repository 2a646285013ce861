#pragma once

#include "ui/popups/PopupUI.h"

class Award;
class Skeleton;

struct AwardPopupData : PopupData {
    explicit AwardPopupData(Award* award) : mAward(award) {}

    Award* mAward;
};

// The certificate of a completed award, where its diamonds are claimed.
class AwardPopup final : public PopupUI {
public:
    static void Describe(Schema<AwardPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void RefreshPop();
    void Click_Complete();
    void StampSetting();

private:
    Ref<Label> mName;
    Ref<Label> mDes;
    Ref<Label> mDiavalue;
    // One shows once it is claimed, the other until then.
    Ref<Node> mRewardObj;
    Ref<Node> mCompleteObj;
    Ref<Skeleton> mStamp;
    Award* award = nullptr;
};
