#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

// Values by key, one file each, in a folder that may be synchronised between machines. Events fire at the start of a
// frame.
namespace CloudStore {

using Keys = std::vector<std::string>;

// The setting "cloud_dir", or else a folder inside the data folder.
std::filesystem::path Folder();

void Initialize();
bool IsInitialized();

// An entry that was never written reads as 0 or as an empty text. The setters give false when the folder refused.
int64_t GetLong(std::string_view key);
// The same, but none for an entry that is there and holds no number.
std::optional<int64_t> ReadLong(std::string_view key);
bool SetLong(std::string_view key, int64_t value);
std::string GetString(std::string_view key);
bool SetString(std::string_view key, std::string_view value);

// These two tell whether it worked; the second follows each write.
Event<bool>& Initialized();
Event<bool>& Synchronized();
// Someone else has written these keys, for that reason.
Event<std::string_view, const Keys&>& ChangedExternally();

}  // namespace CloudStore
