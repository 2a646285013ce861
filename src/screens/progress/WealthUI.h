#pragma once

#include "engine/scene/Node.h"

class Label;

// Shows whichever of the balances and the income it has labels for. Gold and diamonds count towards a new balance.
class WealthUI final : public Component {
public:
    static void Describe(Schema<WealthUI>& schema);

    // Shows everything as it stands, and drops the running counts.
    void SetUp();
    // These show the balance at once.
    void UpdateTotalGold();
    void UpdateTotalDiamond();
    void UpdateTicket();
    // These follow a change of the balance.
    void ChangeGoldDisplay();
    void ChangeDiamondDisplay();
    void ChangeTicketDisplay() { UpdateTicket(); }

    void CaculatePerSec();
    void ActiveGoldPerMin(bool active);

    void onClickGoldPlus();
    void onClickDiamondPlus();
    void onClickGoldPerMinBox();
    void onClickGoldPerMinBoxClose();

    void OnCreate() override { SetUp(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The way of a label from the balance that it last settled on to the present one.
    struct Count {
        void Follow(int64_t balance);
        // Gives the amount to show after this frame.
        int64_t Step(int64_t balance);

        int64_t start = 0;
        double counted = 0;
        bool running = false;
    };

    static void ChangeSymbol(Label* label, int64_t number, bool symbol);

    Ref<Label> mGoldLabel;
    Ref<Label> mDiaLabel;
    Ref<Label> mGoldPermin;
    Ref<Label> mTicket;
    Ref<Node> GoldPerMinWG;
    // Catches up with the balances each time it is shown.
    bool InitNeedUI = false;
    Count mGold;
    Count mDiamonds;
};
