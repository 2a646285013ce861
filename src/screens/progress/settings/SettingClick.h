#pragma once

#include "engine/scene/Node.h"

class Sprite;

enum class SettingClickBtnType { None, Ranking, Contact, UpLoad, DownLoad, Credit, Synop };
ENUM_NAMES(SettingClickBtnType, "None", "Ranking", "Contact", "UpLoad", "DownLoad", "Credit", "Synop");

// The base of the buttons of the settings menu.
class SettingClick : public Component {
public:
    static void Describe(Schema<SettingClick>& schema);

    // Shows the icon of its type.
    virtual void StartSetting();
    virtual void OnClick();

    void Start() override { StartSetting(); }

private:
    SettingClickBtnType Type = SettingClickBtnType::None;
    Ref<Sprite> mIconImage;
};

// Writes to the support address.
class ContactBtn final : public SettingClick {
public:
    void OnClick() override;
};

// Opens the credits.
class CreditBtn final : public SettingClick {
public:
    void StartSetting() override {}
    void OnClick() override;
};
