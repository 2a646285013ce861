#pragma once

#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"

// Trouble that the player must hear of. The names are the keys of the translated texts.
enum class Notice { SaveRestored, SaveSalvaged, SaveLost, SaveFailing, SaveWorking };
ENUM_NAMES(Notice, "Notice_SaveRestored", "Notice_SaveSalvaged", "Notice_SaveLost", "Notice_SaveFailing",
           "Notice_SaveWorking");

namespace Notices {

// Logs the notice with its cause, and keeps it until it is taken.
void Post(Notice notice, std::string_view cause);
// Oldest first.
std::vector<Notice> Take();
// In English, for the log and for a banner without translations.
std::string_view PlainText(Notice notice);

}  // namespace Notices
