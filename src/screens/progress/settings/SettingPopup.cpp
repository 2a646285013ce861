/*
 * Sets up the settings popup and lets the player copy the user id. Opening it writes the version,
 * initialises the cells of both grids and fills the id label before PopupUI takes over. A tap on
 * the id copies it at once when signed in. Otherwise it starts a sign-in, whose callback does the
 * copying.
 */
#include "screens/progress/settings/SettingPopup.h"

#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "platform/Desktop.h"
#include "platform/Version.h"
#include "platform/online/GameService.h"
#include "ui/alerts/AlertManager.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/localisation/LangPack.h"
#include "ui/sound/SoundController.h"
#include "ui/toggles/ToggleBtn.h"
#include "ui/widgets/LangTabBtn.h"

REGISTER_COMPONENT(SettingPopup, PopupUI);

namespace {

// The cell type is deduced from the member function passed in, so one helper serves both the
// switches and the language tabs. The grid is arranged after its cells are initialised.
template <class Cell>
void InitGridAndBtns(Grid* grid, void (Cell::*init)()) {
    if (!grid) return;
    for (Cell* cell : grid->GetNode().GetAllBelow<Cell>()) (cell->*init)();
    grid->Reposition();
}

void CopyUserID() {
    Desktop::CopyToClipboard(GameService::UserId());
    AlertManager::Instance()->ShowLangNomalText(AlertManager::NomalType::CopyComplete);
}

}  // namespace

void SettingPopup::Describe(Schema<SettingPopup>& schema) {
    schema.Field("mCopyIDLabel", &SettingPopup::mCopyIDLabel);
    schema.Field("m_versionLabel", &SettingPopup::m_versionLabel);
    schema.Field("mSettingGrid", &SettingPopup::mSettingGrid);
    schema.Field("mLangGrid", &SettingPopup::mLangGrid);
    schema.Handler("onClickCopyUserID", &SettingPopup::onClickCopyUserID);
    schema.Handler("OnChangeLang", &SettingPopup::OnChangeLang);
}

void SettingPopup::SetPopupInfo(PopupType type, PopupDataPtr data, Action ok, Action cancel) {
    SetText(m_versionLabel, Format("Ver.{0}", ApplicationVersion()));
    InitGridAndBtns(mSettingGrid, &ToggleBtn::InitToggleBtn);
    InitGridAndBtns(mLangGrid, &LangTabBtn::init);
    Refresh();
    PopupUI::SetPopupInfo(type, data, ok, cancel);
}

void SettingPopup::Refresh() {
    // Without a sign-in there is no id to show, so a translated hint takes its place. This is why
    // Refresh follows a sign-in, and also a change of language.
    SetText(mCopyIDLabel,
            GameService::IsSignedIn() ? GameService::UserId() : LangPack::Get("SettingPopupUserIdEmptyDesc"));
}

void SettingPopup::onClickCopyUserID() {
    SoundController::Instance().EffectMainBTN();
    LogInfo("CopyUserID Popup");
    if (GameService::IsSignedIn()) {
        CopyUserID();
        return Refresh();
    }
    // The indicator covers the wait for the answer. The callback hides it on success and on
    // failure alike, so a new early return there must hide it too.
    CommonIndicatorManager::Show();
    GameService::SignIn([self = Ref(this)](bool success, const std::string& error) {
        if (success) {
            LogInfo("Sign-In Successfully");
            LogInfo("Local User Details : " + GameService::UserId());
            CopyUserID();
        } else {
            AlertManager::Instance()->ShowWarningText(AlertManager::WaringType::GameServiceLogin);
            LogInfo("Sign-In Failed with error " + error);
        }
        CommonIndicatorManager::Hide(1);
        // The popup may be gone when the answer arrives. The copy and the alerts don't need it,
        // but its label does.
        if (self) self->Refresh();
        GameService::SignIn();
    });
}
