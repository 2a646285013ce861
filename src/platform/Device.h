#pragma once

#include <string>

#include "engine/base/EnumNames.h"

enum class PlatformKind { Android, IOS };
ENUM_NAMES(PlatformKind, "Android", "iOS");

// Facts about the machine that the game runs on.
namespace Device {

// The phone whose store and services the game follows: the setting "platform_kind".
PlatformKind Kind();
// A lower-case code such as "ko", from the user's locale; "en" when it names no language.
std::string SystemLanguage();
// 32 hexadecimal digits, drawn once for this installation. They tell nothing about the machine.
std::string UniqueId();

}  // namespace Device
