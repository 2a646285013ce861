#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"

// Trouble that the player must hear of. The names are the keys of the translated texts.
enum class Notice { SaveRestored, SaveSalvaged, SaveLost, SaveFailing, SaveWorking };
ENUM_NAMES(Notice, "Notice_SaveRestored", "Notice_SaveSalvaged", "Notice_SaveLost", "Notice_SaveFailing",
           "Notice_SaveWorking");

namespace Notices {

// Logs the notice with its cause, and keeps it until it is taken. A notice that must not be lost with the process has
// `records`, which `Keep` wrote, and which stay until the player has seen it.
void Post(Notice notice, std::string_view cause, std::vector<std::filesystem::path> records = {});
// Oldest first.
std::vector<Notice> Take();
// The player has seen the latest notice taken, so its records are removed.
void Seen();

// Writes a record that the notice is owed to the player. False when it cannot be written.
bool Keep(const std::filesystem::path& record, Notice notice);
// None when the file is no such record.
std::optional<Notice> Kept(const std::filesystem::path& record);

// In English, for the log and for a banner without translations.
std::string_view PlainText(Notice notice);

}  // namespace Notices
