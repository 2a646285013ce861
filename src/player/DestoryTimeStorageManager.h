#pragma once

#include <map>
#include <string>

#include "engine/base/DateTime.h"
#include "foundation/ZK_Singleton.h"

// Cool-downs: for each id, the moment at which its action is available again.
class DestoryTimeStorageManager : public ZK_Singleton<DestoryTimeStorageManager> {
public:
    // Starts the cool-down, replacing one that runs.
    void WatchAd(int id, int addSec);
    bool ValidAD(int id) const;
    // The earliest date for an id that never cooled down.
    DateTime GetDateTime(int id) const;
    // The longest that any cool-down runs: that of loading a backup.
    static TimeSpan LongestCooldown();

    // The stored text itself, which a restore carries across its wipe.
    std::string GetSaveDatas() const;
    void SetSaveDatas(std::string text);

    void LoadDatas();
    void SaveDatas() const;

private:
    std::map<int, DateTime> mEnds;
};
