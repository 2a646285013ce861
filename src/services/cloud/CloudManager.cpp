/*
 * Uploads the save as two entries, a text and a counter, and restores it after comparing the
 * counters. The local counter in `Prefs` follows this device's own uploads, so a lower counter in
 * the cloud marks a backup older than the last of them. Both operations need a signed-in player.
 * The store's events arrive through handlers attached while the component is enabled: one runs the
 * action waiting for initialisation, and the others report changes and synchronisation without
 * restoring anything.
 */
#include "services/cloud/CloudManager.h"

#include <limits>
#include <optional>

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/base/Prefs.h"
#include "foundation/BackupText.h"
#include "foundation/Config.h"
#include "foundation/VLUtil.h"
#include "platform/online/GameService.h"
#include "player/DestoryTimeStorageManager.h"
#include "ui/alerts/AlertManager.h"
#include "ui/alerts/CommonIndicatorManager.h"
#include "ui/sound/SoundController.h"

namespace {

using Warning = AlertManager::WaringType;

// None when a counter is there but cannot be read, so that nothing tells how old the backup is.
std::optional<int64_t> CloudCounter() {
    const std::optional<int64_t> counter = CloudStore::ReadLong(Config::VELLORAN_DATA_KEY_LONG);
    if (!counter) LogError("The counter of the backup in the cloud store cannot be read");
    return counter;
}

int64_t LocalCounter() {
    return Prefs::GetInt(Config::VELLORAN_DATA_KEY_LONG);
}

bool RefuseOldBackup(int64_t cloudCounter) {
    // With 5 stored locally, a cloud counter of 4 is refused. An equal 5 is accepted, since it is
    // this device's own last upload, and a higher one comes from a later upload.
    if (cloudCounter >= LocalCounter()) return false;
    LogError("Load Data is Old");
    if (AlertManager::HasInstance()) AlertManager::Instance()->ShowErrorWarningText("ERROR = 900");
    return true;
}

}  // namespace

void CloudManager::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void CloudManager::OnEnable() {
    CloudStore::Initialized().Add(this, &CloudManager::OnKeyValueStoreInitialised);
    CloudStore::ChangedExternally().Add(this, &CloudManager::OnKeyValueStoreChanged);
    CloudStore::Synchronized().Add(this, &CloudManager::OnKeyValueStoreDidSynchronise);
}

void CloudManager::OnDisable() {
    CloudStore::Initialized().Remove(this);
    CloudStore::ChangedExternally().Remove(this);
    CloudStore::Synchronized().Remove(this);
}

void CloudManager::Init() {
    LogInfo("Cloud init Do");
    CloudStore::Initialize();
}

bool CloudManager::GameServiceLogin() {
    if (!GameService::IsSignedIn()) {
        GameService::SignIn([](bool success, const std::string& error) {
            if (!success) AlertManager::Instance()->ShowWarningText(Warning::GameServiceLogin);
            LogInfo(success ? "Sign-In Successfully" : "Sign-In Failed with error " + error);
            GameService::SignIn();
        });
    }
    // Asks again, since the sign-in may have finished within the call. If it is still running, the
    // answer is false and the player has to repeat the request after it succeeds.
    if (!GameService::IsSignedIn()) {
        AlertManager::Instance()->ShowWarningText(Warning::GameServiceLogin);
        return false;
    }
    LogInfo("Signed in as " + GameService::UserId());
    return true;
}

void CloudManager::SaveBackUpdata() {
    if (!GameServiceLogin()) return SoundController::Instance().EffectFailBTN();
    SoundController::Instance().EffectMainBTN();

    // An upload writes a counter anew.
    const int64_t latest = std::max(CloudCounter().value_or(0), LocalCounter());
    // One above both counters: 7 in the cloud and 5 here give 8. An unreadable cloud counter
    // counts as 0, so 5 here gives 6. At the largest 64-bit value the counter stays put, because
    // adding one would overflow.
    const int64_t next = latest == std::numeric_limits<int64_t>::max() ? latest : latest + 1;
    // The text goes first, so that no counter ever announces a backup that is not there.
    if (!CloudStore::SetString(Config::VELLORAN_DATA_KEY_STRING, VLUtil::GetDataBackUp()) ||
        !CloudStore::SetLong(Config::VELLORAN_DATA_KEY_LONG, next)) {
        return AlertManager::Instance()->ShowWarningText(Warning::FailSave);
    }
    // Raised only after both writes were accepted. Raised earlier, it could pass the counter in
    // the cloud after a failed upload, and `RefuseOldBackup` would then turn away the backup that
    // is still there.
    Prefs::SetInt(Config::VELLORAN_DATA_KEY_LONG, static_cast<int>(next));
    AlertManager::Instance()->ShowLangNomalText(AlertManager::NomalType::SuccessSave);
}

void CloudManager::LoadBackUpdata() {
    // A failed sign-in and a failed restore end alike, with the fail sound and the indicator that
    // `Restore` put up taken down. Success returns before that.
    if (GameServiceLogin() && Restore()) return;
    SoundController::Instance().EffectFailBTN();
    CommonIndicatorManager::Hide(1);
}

bool CloudManager::Restore() {
    CommonIndicatorManager::Show();
    const std::optional<int64_t> cloudCounter = CloudCounter();
    // An old backup has already shown its own error here, so it skips the load warning below. An
    // unreadable counter goes on to that warning.
    if (cloudCounter && RefuseOldBackup(*cloudCounter)) return false;
    const std::string text = CloudStore::GetString(Config::VELLORAN_DATA_KEY_STRING);
    // Checked here too, since a refused backup must not start the cool-down.
    if (!cloudCounter || !BackupText::Read(text)) {
        AlertManager::Instance()->ShowWarningText(Warning::FailLoad);
        return false;
    }
    SoundController::Instance().EffectMainBTN();
    // The cool-down begins before the save is loaded, so it counts even if `LoadBackupData` gives
    // false. `DownLoadBtn::Refresh` tests the same id.
    DestoryTimeStorageManager::Instance().WatchAd(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID,
                                                  Config::CONST_DATA_LOAD_INTERVAL_SEC);
    return VLUtil::LoadBackupData(text);
}

void CloudManager::OnKeyValueStoreInitialised(bool success) {
    CommonIndicatorManager::Hide(1);
    // Taken out before it runs, so a repeated event cannot run it twice. The store's own state
    // decides whether it runs, while `success` only chooses the log line.
    const Action waiting = std::exchange(m_IniCallBack, nullptr);
    if (Isinitialized()) Run(waiting);
    success ? LogInfo("Succes Cloud Service") : LogError("Failed Cloud Service");
}

void CloudManager::OnKeyValueStoreChanged(std::string_view reason, const CloudStore::Keys& keys) {
    LogInfo(Format("The cloud store has changed ({0}), in {1} keys", reason, keys.size()));
    if (keys.empty()) return;
    const std::optional<int64_t> cloudCounter = CloudCounter();
    // A change from outside that brings an older counter is logged as an error and ends here,
    // before the keys are listed.
    if (!cloudCounter || RefuseOldBackup(*cloudCounter)) return;
    LogInfo(Format("Change : Cloud long = {0}, local data = {1}", *cloudCounter, LocalCounter()));
    // Names only: the backup's value is the whole save.
    for (const std::string& key : keys) LogInfo(Format("Changed: {0}", key));
}

void CloudManager::OnKeyValueStoreDidSynchronise(bool success) {
    LogInfo(success ? "Successfully synchronised in-memory keys and values."
                    : "Failed to synchronise in-memory keys and values.");
}
