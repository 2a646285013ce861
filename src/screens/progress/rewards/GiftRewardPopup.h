#pragma once

#include "foundation/BVBehaviour.h"
#include "ui/popups/PopupUI.h"

class RewardCell;
struct RewardPopupData;
struct RewardResult;

// One thing that a rare balloon can hold, beside its chance. Its place among its siblings says which.
class GiftInfo final : public BVBehaviour {
public:
    static constexpr int RareRewardDataid = 42;

    static void Describe(Schema<GiftInfo>& schema);

    void SetData();

    void OnCreate() override { SetData(); }

private:
    Ref<Label> mLang;
    Ref<Label> mRate;
};

// Shows what a rare balloon has just given.
class GiftRewardPopup final : public PopupUI {
public:
    static void Describe(Schema<GiftRewardPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void SetInfoActive(bool active) { SetActive(mInfoFrame, active); }
    void Click_GiftRewardInfo();
    void LogEventSend();

private:
    // Null when nothing was given.
    const RewardResult* Gift() const;

    Ref<RewardCell> mCell;
    Ref<Node> mInfoFrame;
    Ref<Node> mParticle;
    std::shared_ptr<RewardPopupData> Data;
    bool IsInfoOn = false;
};
