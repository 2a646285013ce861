#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Prefs.h"

// The format of the cloud backup: one flat JSON object of the preferences that hold the player's progress.
namespace BackupText {

std::string Write();
// The preferences that the text holds; none, with the reason in the log, when the text is too large or a member is
// missing or would not read as its owner reads it. A member at the getters' default for a key never set (0, "" or 0.0)
// that its owner would not take is left unset.
std::optional<PrefMap> Read(std::string_view text);

}  // namespace BackupText
