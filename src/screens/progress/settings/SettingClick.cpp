/*
 * Gives each settings button its icon at the start and its action on a tap. The base class derives
 * the icon from the type and supplies the log and sound of a tap, which the derived buttons may
 * build on or replace.
 */
#include "screens/progress/settings/SettingClick.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Sprite.h"
#include "foundation/util/Widgets.h"
#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "screens/street/hud/GameUI.h"
#include "ui/sound/SoundController.h"

REGISTER_COMPONENT(SettingClick, Component);
REGISTER_COMPONENT(ContactBtn, SettingClick);
REGISTER_COMPONENT(CreditBtn, SettingClick);

void SettingClick::Describe(Schema<SettingClick>& schema) {
    schema.Field("Type", &SettingClick::Type);
    schema.Field("mIconImage", &SettingClick::mIconImage);
    schema.Handler("OnClick", &SettingClick::OnClick);
}

void SettingClick::StartSetting() {
    if (!mIconImage) LogError("IconImage null");
    if (Type == SettingClickBtnType::None) return;
    // The type's name in lower case picks the sprite, so renaming a type needs a renamed sprite:
    // UpLoad gives icon_setting_upload, and Ranking on Android gives icon_setting_ranking_aos.
    std::string icon = Format("icon_setting_{0}", ToLower(NameOf(Type)));
    if (Type == SettingClickBtnType::Ranking && Device::Kind() == PlatformKind::Android) icon += "_aos";
    Util::SetUISpriteFileName(mIconImage, icon, true);
}

void SettingClick::OnClick() {
    LogInfo(NameOf(Type));
    SoundController::Instance().EffectMainBTN();
}

void ContactBtn::OnClick() {
    SettingClick::OnClick();
    LogInfo("Contact ");
    Desktop::ComposeMail(Settings::GetString("support_mail"), "", "");
}

void CreditBtn::OnClick() {
    // The base handler is not called, so its log and button sound are left out here.
    GameUI::Instance()->POP_Credit();
}
