/*
 * Keeps one end time per id and writes the whole map to the preferences as JSON whenever a
 * cool-down starts. Loading checks each end against the longest cool-down and the last quit time,
 * and stores the map again if an end had to change.
 */
#include "player/DestoryTimeStorageManager.h"

#include "engine/base/Prefs.h"
#include "engine/base/Text.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "player/VLUser.h"

namespace {

constexpr std::string_view kKey = Config::SAVE_DESTORY_TIME_STORAGE_KEY;

}  // namespace

void DestoryTimeStorageManager::WatchAd(int id, int addSec) {
    mEnds[id] = WallClock::Now().AddSeconds(addSec);
    SaveDatas();
}

bool DestoryTimeStorageManager::ValidAD(int id) const {
    // An id without an entry compares against the earliest date, so it is available at once.
    return WallClock::Now() > GetDateTime(id);
}

DateTime DestoryTimeStorageManager::GetDateTime(int id) const {
    const auto found = mEnds.find(id);
    return found == mEnds.end() ? DateTime() : found->second;
}

TimeSpan DestoryTimeStorageManager::LongestCooldown() {
    return TimeSpan::FromSeconds(Config::CONST_DATA_LOAD_INTERVAL_SEC);
}

std::string DestoryTimeStorageManager::GetSaveDatas() const {
    return Prefs::GetString(kKey);
}

void DestoryTimeStorageManager::SetSaveDatas(std::string text) {
    // Changes only the stored text; mEnds keeps its old content until LoadDatas runs.
    Prefs::SetString(kKey, std::move(text));
}

void DestoryTimeStorageManager::LoadDatas() {
    mEnds.clear();
    bool within = true;
    Stored::ReadJson(kKey, [&](const Json& stored) {
        for (const auto& [name, text] : stored.AsMap()) {
            if (const auto id = ParseInt(name)) {
                // Text that is no date counts as the earliest date, while an unusable id is
                // reported and left out.
                const DateTime end = DateTime::Parse(text.ToText()).value_or(DateTime());
                mEnds[*id] = Stored::WithinEnd(kKey, end, LongestCooldown(), VLUser::Instance().QuitTime());
                within = within && mEnds[*id] == end;
            } else {
                Stored::ReportDamage(kKey, "Unusable id " + name);
            }
        }
    });
    // Saved after the loop, so the stored value is not replaced while it is being read.
    if (!within) SaveDatas();
}

void DestoryTimeStorageManager::SaveDatas() const {
    Json::Map stored;
    for (const auto& [id, end] : mEnds) stored.push_back({std::to_string(id), end.ToString()});
    Stored::SetJson(kKey, std::move(stored));
}
