#pragma once

#include "ui/popups/PopupUI.h"
#include "ui/widgets/TabButton.h"

class Skeleton;

// Holds the double income's page and the campaigns' page behind two tabs.
class ManagementPopup final : public PopupUI {
public:
    static void Describe(Schema<ManagementPopup>& schema);

    // It has no `PopupType`, so the HUD's gate cannot open it.
    static void Open() { ShowUntyped("ManagementPopup"); }

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void ActiveObj(int page);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Skeleton> mCharacter;
    Ref<Node> mEventObj;
    Ref<Node> mMarketingObj;
};

// The tab of one page of the management popup.
class ManagementTabBtn final : public TabButton {
public:
    ManagementTabBtn() : TabButton(TabType::ManageMent) {}

    void OnCreate() override;

private:
    void ActiveButton(bool active) override;
};
