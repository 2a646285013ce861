/*
 * Declares a panel of click handlers without arguments, which act at once on shared managers or on
 * the panel's own widgets; the widget references are filled through `Describe`.
 */
#pragma once

#include "engine/scene/Node.h"

class Label;

// The developers' panel, which changes the player's state directly. It exists only with the setting "developer_panel".
class CheatObj final : public Component {
public:
    static void Describe(Schema<CheatObj>& schema);

    void Click_Gold();
    void Click_Dia();
    void VIPGachaAdd();
    void Click_GoldZero();
    void Click_DiaZero();
    void GachaTicketZero();
    void GetLandScapeAll();
    void LandScapeLevel99();
    void Click_PropertyPointUp();
    void TimeScaleChange();
    void OnGuestCount();
    void IsAutoCheatMode();
    void NextStreetForeMove();
    void GoldPerSecActive();
    void RefreshGoldPerSec();
    void Click_fps();
    void Click_InitPrefs();
    void Click_Management();
    void Click_Open();
    void Click_Close();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Hidden or shown once, in `OnCreate`, according to the setting.
    Ref<Node> mOpener;
    Ref<Label> mGoldPerSecDefault;
    Ref<Node> FrameCheck;
    // Remembers the guest cheat between clicks: true stands for a count of 3, false for 1.
    bool onGuest = false;
};
