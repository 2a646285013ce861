#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/BackupText.h"
#include "foundation/VLUtil.h"
#include "platform/devices/WindowPlace.h"
#include "player/DestoryTimeStorageManager.h"
#include "player/VLUser.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/sound/SoundManager.h"

std::string VLUtil::GetDataBackUp() {
    const std::string text = BackupText::Write();
    LogInfo("Save SAVE_SHOP_STORAGE_KEY");
    LogInfo(Format("Save data lenght = {0}", text.size()));
    LogInfo("Save Data = " + text);
    return text;
}

bool VLUtil::LoadBackupData(std::string_view json) {
    LogInfo(Format("Load data lenght = {0}", json.size()));
    const auto restored = BackupText::Read(json);
    if (!restored) return false;

    Time::SetScale(0);
    VLUser::Instance().SuspendSaves();
    // The wipe and the writes fall within one frame, and so reach the disk as one transaction.
    DestoryTimeStorageManager& coolDowns = DestoryTimeStorageManager::Instance();
    std::string keptCoolDowns = coolDowns.GetSaveDatas();
    // The window's place belongs to the desktop, not to the play that the backup brings.
    const WindowPlace window = WindowPlace::Stored();
    Prefs::DeleteAll();
    coolDowns.SetSaveDatas(std::move(keptCoolDowns));
    window.Store();
    for (const auto& [key, value] : *restored) Prefs::Set(key, value);
    Prefs::Flush();

    SoundManager::instance().StopBgm();
    // The wipe has taken the sound switches too.
    SoundManager::instance().RefreshStatus();
    if (CommonIndicatorManager::IsShowIndicator()) CommonIndicatorManager::Hide(1);
    Scenes::LoadAsync("Title");
    return true;
}
