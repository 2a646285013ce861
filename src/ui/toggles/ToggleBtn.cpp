/*
 * Shows one setting as a button and flips it on a click. InitToggleBtn picks the setting from the
 * button's place and reads its stored state; OnClick inverts the local copy, stores it through
 * SetActive and redraws. The state is read only in InitToggleBtn, so a change made elsewhere shows
 * after that is called again.
 */
#include "ui/toggles/ToggleBtn.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/PrefsManager.h"
#include "foundation/Util.h"
#include "foundation/util/Widgets.h"
#include "player/VLUser.h"
#include "services/NotificationManager.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr std::string_view iconformat = "icon_setting_{0}_{1}";

}  // namespace

REGISTER_COMPONENT(ToggleBtn, Component);

void ToggleBtn::Describe(Schema<ToggleBtn>& schema) {
    schema.Field("mFrame", &ToggleBtn::mFrame);
    schema.Field("mIcon", &ToggleBtn::mIcon);
    schema.Field("mToggleName", &ToggleBtn::mToggleName);
    schema.Handler("OnClick", &ToggleBtn::OnClick);
}

bool ToggleBtn::GetActive(SettingToggle toggle) {
    switch (toggle) {
        case SettingToggle::BGM: return PrefsManager::IsOnMusic();
        case SettingToggle::SOUND: return PrefsManager::IsOnSFX();
        case SettingToggle::PUSH: return PrefsManager::IsOnServerPush();
        case SettingToggle::SLEEP: return VLUser::Instance().SleepModeEnable();
        case SettingToggle::None: break;
    }
    return false;
}

void ToggleBtn::SetActive(SettingToggle toggle, bool active) {
    SoundManager& sound = SoundManager::instance();
    switch (toggle) {
        case SettingToggle::BGM:
            // Stored first, because ChangeVolum() reads the preference back to decide whether to
            // stop or start the music.
            PrefsManager::SetMusicOn(active);
            sound.ChangeVolum();
            break;
        case SettingToggle::SOUND:
            PrefsManager::SetSFXOn(active);
            // Only the copies are read again here: the music is left alone, and effects already
            // playing run on.
            sound.RefreshStatus();
            break;
        case SettingToggle::PUSH:
            PrefsManager::SetServerPush(active);
            if (!active) NotificationManager::Instance().CancelAllLocalNotification();
            break;
        case SettingToggle::SLEEP:
            VLUser::Instance().SetSleepModeEnable(active);
            VLUser::Instance().SaveSleepMode();
            break;
        case SettingToggle::None: break;
    }
}

void ToggleBtn::InitToggleBtn() {
    // A place that matches no setting keeps the type and state the button already had.
    if (const auto toggle = EnumFromInt<SettingToggle>(ChildNum())) {
        mToggleType = *toggle;
        IsActive = GetActive(mToggleType);
    }
    Refresh();
}

void ToggleBtn::Refresh() {
    SetText(mToggleName, NameOf(mToggleType));
    // BGM switched on gives "icon_setting_bgm_on", so the sprite names must follow the lower-case
    // setting names.
    const std::string icon = Format(iconformat, ToLower(NameOf(mToggleType)), IsActive ? "on" : "off");
    Util::SetUISpriteFileName(mIcon, icon, /*autoSize=*/true);
    AddSettingValue();
    SetSprite(mFrame, IsActive ? Util::ActiveBtnColor_Yellow : Util::DeActiveButtonSpriteName);
}

void ToggleBtn::OnClick() {
    LogInfo(Format("Click {0}", ChildNum()));
    // Asked for before the new state is stored, so the click that turns SOUND off comes ahead of
    // the change.
    SoundController::Instance().EffectMainBTN();
    IsActive = !IsActive;
    SetActive(mToggleType, IsActive);
    Refresh();
}
