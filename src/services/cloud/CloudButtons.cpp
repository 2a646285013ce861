/*
 * Connects the two settings buttons to the cloud backup. A click makes sure that the cloud store
 * is initialised, then opens a confirmation whose OK action starts the upload or the restore in
 * `CloudManager`. The restore button also shuts itself during its cool-down and opens again when
 * the timer ends.
 */
#include "services/cloud/CloudButtons.h"

#include "engine/base/Logging.h"
#include "engine/input/Collider.h"
#include "engine/layout/Schema.h"
#include "foundation/Config.h"
#include "player/DestoryTimeStorageManager.h"
#include "screens/street/hud/GameUI.h"
#include "services/cloud/CloudManager.h"
#include "ui/alerts/AlertManager.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/sound/SoundController.h"
#include "ui/widgets/TimerUI.h"

REGISTER_COMPONENT(UpLoadBtn, SettingClick);
REGISTER_COMPONENT(DownLoadBtn, SettingClick);

namespace {

// Takes a plain function, so the stored callback holds no pointer to a button that may be gone by
// the time the store answers. A further click before then replaces the waiting question.
void WithCloud(void (*ask)()) {
    // The popup functions take the indicator down again. If initialisation fails, `CloudManager`
    // does it.
    CommonIndicatorManager::Show();
    CloudManager& cloud = *CloudManager::Instance();
    if (cloud.Isinitialized()) return ask();
    cloud.m_IniCallBack = ask;
    cloud.Init();
}

// The OK action of a confirmation.
Action Confirmed(const char* logLine, void (CloudManager::*operation)()) {
    return [logLine, operation] {
        LogInfo(logLine);
        CloudManager& cloud = *CloudManager::Instance();
        // Asked again, because the player may confirm long after the popup was opened.
        if (cloud.Isinitialized()) return (cloud.*operation)();
        AlertManager::Instance()->ShowErrorWarningText("ERROR = 100");
        SoundController::Instance().EffectFailBTN();
    };
}

}  // namespace

void UpLoadBtn::OnClick() {
    WithCloud(&UpLoadBtn::PopupUpload);
}

void UpLoadBtn::PopupUpload() {
    CommonIndicatorManager::Hide(1);
    GameUI::Instance()->POP_Upload(Confirmed("Upload Do", &CloudManager::SaveBackUpdata));
    LogInfo("Backup offered");
}

void DownLoadBtn::Describe(Schema<DownLoadBtn>& schema) {
    schema.Field("mTimer", &DownLoadBtn::mTimer);
    schema.Field("mColider", &DownLoadBtn::mColider);
}

void DownLoadBtn::StartSetting() {
    SettingClick::StartSetting();
    Refresh();
}

void DownLoadBtn::OnClick() {
    WithCloud(&DownLoadBtn::PopupDownLoad);
}

void DownLoadBtn::PopupDownLoad() {
    CommonIndicatorManager::Hide(1);
    GameUI::Instance()->POP_DownLoad(Confirmed("Download Do", &CloudManager::LoadBackUpdata));
    LogInfo("Restore offered");
}

void DownLoadBtn::Refresh() {
    const auto& coolDowns = DestoryTimeStorageManager::Instance();
    const bool available = coolDowns.ValidAD(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID);
    SetEnabled(mColider, available);
    SetActive(mTimer, !available);
    // Without a timer the collider is still set, but nothing calls `Refresh` at the end of the
    // cool-down.
    if (!mTimer) return;
    mTimer->Reset();
    if (available) return;
    // At the end this runs the whole check again, which enables the collider and hides the timer.
    mTimer->setFinishedCallback([this] { Refresh(); });
    mTimer->startTimer(coolDowns.GetDateTime(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID));
}
