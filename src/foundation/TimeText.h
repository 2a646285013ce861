#pragma once

#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"

// `MMSS` drops the whole hours, and `SS` the minutes too.
enum class TimeTextType { HHMMSS, HHMM, MMSS, SS };
ENUM_NAMES(TimeTextType, "HHMMSS", "HHMM", "MMSS", "SS");

namespace VLUtil {

// A negative time shows as zeros, or as nothing for `SS`. A pattern replaces the usual one of the type.
std::string SetTimeTypeString(float time, TimeTextType type, std::string_view pattern = {});

}  // namespace VLUtil
