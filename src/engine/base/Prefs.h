#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;
// None stands for a deleted key.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

// Where the preferences are kept between runs.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;
    virtual PrefMap Load() = 0;
    // Writes all of the changes or none. After a failure they are offered again, with whatever has changed since.
    virtual bool Commit(const PrefChanges& changes) = 0;
};

// Typed values by key, held in memory. They reach the storage only between frames, in one transaction, so that it
// always holds the state after some whole frame.
namespace Prefs {

// A key that is absent or holds another type gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);
const PrefMap& All();

void Set(std::string_view key, PrefValue value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
// For a costly text that changes many times a second: it is built only when the key is next read or committed. So
// the source must outlive the call, and whoever changes it without meaning to store it reads the key first.
void SetStringLater(std::string_view key, std::function<std::string()> build);
void DeleteKey(std::string_view key);
void DeleteAll();

// Asks for a commit as soon as the running frame is over.
void Flush();

// Replaces the values with those of the storage. A null storage leaves them in memory only.
void Attach(PreferenceStorage* storage);
// Called between frames: commits when a flush was asked for or a change has waited long enough.
void CommitIfDue(float secondsPassed);
// Never called inside a frame. False when the storage failed; the changes are then kept for the next try.
bool Commit();

}  // namespace Prefs
