#pragma once

#include "screens/progress/settings/SettingClick.h"
#include "ui/popups/PopupUI.h"

// Offers to tell the story again.
class SynopsisPopup final : public PopupUI {
public:
    static void Describe(Schema<SynopsisPopup>& schema);

    void Click_SceneChange();
    void OnDestroy() override;

private:
    Routine LoadStory();

    std::string SynopSceneName = "Synop";
    bool mLoading = false;
};

// The settings menu's way to the story.
class SynopBtn final : public SettingClick {
public:
    void StartSetting() override {}
    void OnClick() override;
};
