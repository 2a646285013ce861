#pragma once

#include "ui/popups/PopupUI.h"

class Grid;

// The switches, the languages, the menu buttons and the player's id.
class SettingPopup final : public PopupUI {
public:
    static void Describe(Schema<SettingPopup>& schema);

    void SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) override;
    void Refresh() override;
    void onClickCopyUserID();
    void OnChangeLang() { Refresh(); }

private:
    Ref<Label> mCopyIDLabel;
    Ref<Label> m_versionLabel;
    Ref<Grid> mSettingGrid;
    Ref<Grid> mLangGrid;
};
