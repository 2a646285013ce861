#pragma once

#include "screens/progress/settings/SettingClick.h"

class Collider;
class TimerUI;

// Backs the save up, after asking.
class UpLoadBtn final : public SettingClick {
public:
    void OnClick() override;

private:
    static void PopupUpload();
};

// Restores the backup, after asking, and counts down the hour until it may do so again.
class DownLoadBtn final : public SettingClick {
public:
    static void Describe(Schema<DownLoadBtn>& schema);

    void StartSetting() override;
    void OnClick() override;
    void Refresh();

private:
    static void PopupDownLoad();

    Ref<TimerUI> mTimer;
    Ref<Collider> mColider;
};
