#pragma once

#include "foundation/UI_Singleton.h"
#include "platform/online/CloudStore.h"

// Copies the save to the cloud store and back. A counter beside the backup keeps a device from restoring one that is
// older than its own last upload.
class CloudManager final : public UI_Singleton<CloudManager> {
public:
    bool Isinitialized() const { return CloudStore::IsInitialized(); }
    void Init();
    // Unless the player is signed in by the time it returns, it warns and gives false.
    bool GameServiceLogin();

    void SaveBackUpdata();
    // Restarts the game at the title, or changes nothing.
    void LoadBackUpdata();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Runs once `Init` has succeeded, and is dropped when it fails.
    Action m_IniCallBack;

private:
    bool Restore();
    void OnKeyValueStoreInitialised(bool success);
    void OnKeyValueStoreChanged(std::string_view reason, const CloudStore::Keys& keys);
    void OnKeyValueStoreDidSynchronise(bool success);
};
