#pragma once

#include "ui/popups/PopupUI.h"

class Skeleton;

// A machine that waits for a tap, does its act and then opens the results of a draw that is already made.
class GachaMachinePopup : public PopupUI {
public:
    static void Describe(Schema<GachaMachinePopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Click_Action();

protected:
    // The names of the machine's two animations.
    GachaMachinePopup(std::string_view idle, std::string_view action) : mIdle(idle), mAction(action) {}

    virtual void PlayReadySound() const = 0;

private:
    void AnimationComplete(std::string_view animation);
    void State_Event(std::string_view event);
    void DeActivePaticlle() { SetActive(mParticleObj, false); }

    Ref<Node> mParticleObj;
    Ref<Skeleton> mGachmachine;
    // Invites the tap, and goes once it is taken.
    Ref<Node> mPrompt;

    std::string_view mIdle;
    std::string_view mAction;
    bool isAction = false;
    PopupDataPtr resultData;
};

// The machine of the draw for gold.
class BasicGachaPopup final : public GachaMachinePopup {
public:
    BasicGachaPopup() : GachaMachinePopup("basic_idle", "basic_action") {}

private:
    void PlayReadySound() const override;
};

// The machine of the draw for a ticket or diamonds.
class RareGachaPopup final : public GachaMachinePopup {
public:
    RareGachaPopup() : GachaMachinePopup("vip_idle", "vip_action") {}

private:
    void PlayReadySound() const override;
};
