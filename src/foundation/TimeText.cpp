/*
 * Turns seconds into clock text by splitting the whole seconds into fields and filling the type's
 * pattern or the caller's.
 */
#include "foundation/TimeText.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"

std::string VLUtil::SetTimeTypeString(float time, TimeTextType type, std::string_view pattern) {
    // 3725 seconds split into 1, 2 and 5, so `HHMMSS` gives "01:02:05" and `MMSS` "02:05".
    const int64_t whole = std::max<int64_t>(ToInt64(time), 0);
    const int64_t hours = whole / 3600;
    const int64_t minutes = whole / 60 % 60;
    const int64_t seconds = whole % 60;
    const auto text = [pattern](std::string_view usual, auto... fields) {
        return Format(pattern.empty() ? usual : pattern, fields...);
    };
    switch (type) {
        case TimeTextType::HHMMSS: return text("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
        case TimeTextType::HHMM: return text("{0:D2} : {1:D2}", hours, minutes);
        case TimeTextType::MMSS: return text("{0:D2}:{1:D2}", minutes, seconds);
        // Tests the time itself, as `whole` is never negative.
        case TimeTextType::SS: return time < 0 ? "" : text("{0}", seconds);
    }
    return {};
}
