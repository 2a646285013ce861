/*
 * Reads and writes typed values as numbers or text under a preference key. Getters check what they
 * find: a missing item quietly gives none or a default, while a damaged one is logged through
 * `ReportDamage`, and several readers then write the replacement back at once. Dates and spans
 * share two template readers, and ends and days are also measured against the wall clock. JSON
 * goes through `ReadJson`, on which the record reader builds. No state is kept here apart from the
 * store.
 */
#include "foundation/Stored.h"

#include <fmt/format.h>

#include <limits>

#include "engine/base/Format.h"
#include "engine/base/Logging.h"

namespace {

// None for a text of one character or less, and for one that does not parse, which is logged.
template <class T>
std::optional<T> ReadTime(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    if (text.size() <= 1) return std::nullopt;
    const std::optional<T> time = T::Parse(text);
    if (!time) Stored::ReportDamage(key, "It is not a time");
    return time;
}

// The earliest date or a zero span for one that does not parse, which is stored in its place.
template <class T>
std::optional<T> GetTime(std::string_view key) {
    // Checked here as well as in `ReadTime`, whose empty result does not tell a missing text from
    // a damaged one. Only the damaged one may be overwritten below.
    if (Prefs::GetString(key).size() <= 1) return std::nullopt;
    if (const std::optional<T> time = ReadTime<T>(key)) return time;
    Prefs::SetString(key, T().ToString());
    return T();
}

}  // namespace

bool Stored::GetFlag(std::string_view key, bool fallback) {
    // A missing key yields the fallback as 1 or 0, so it passes the check below and is neither
    // logged nor stored. A damaged number ignores the fallback: a stored 7 gives false even where
    // the fallback is true.
    const int stored = Prefs::GetInt(key, fallback ? 1 : 0);
    if (stored == 0 || stored == 1) return stored == 1;
    ReportDamage(key, "It is neither 0 nor 1");
    // Any other number reads as unset, and is stored so.
    SetFlag(key, false);
    return false;
}

void Stored::SetFlag(std::string_view key, bool flag) {
    Prefs::SetInt(key, flag ? 1 : 0);
}

// Both bounds are included. It only judges and logs, so storing a replacement is left to the
// caller, as `GetInt` does.
std::optional<int> Stored::Within(std::string_view key, int value, int least, int most) {
    if (value >= least && value <= most) return value;
    ReportDamage(key, "It is out of range");
    return std::nullopt;
}

// The fallback has to lie within the range itself, as it passes through the same check when
// nothing is stored.
int Stored::GetInt(std::string_view key, IntRange range) {
    if (const auto stored = Within(key, Prefs::GetInt(key, range.fallback), range.least, range.most)) return *stored;
    Prefs::SetInt(key, range.fallback);
    return range.fallback;
}

int Stored::GetCount(std::string_view key) {
    return GetInt(key, {.fallback = 0, .least = 0, .most = std::numeric_limits<int>::max()});
}

std::vector<int> Stored::GetInts(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    std::vector<int> values;
    // Leaves before the split, so that an empty item gives no values instead of one damaged part.
    if (text.empty()) return values;
    bool sound = true;
    for (const std::string_view part : Split(text, '/')) {
        const auto value = ParseInt(part);
        sound = sound && value;
        // A damaged part still takes its place, so the later values keep their positions: "3/x/5"
        // gives 3, 0, 5 and is stored as "3/0/5".
        values.push_back(value.value_or(0));
    }
    if (!sound) {
        ReportDamage(key, "A part is not an integer");
        SetInts(key, values);
    }
    return values;
}

void Stored::SetInts(std::string_view key, std::span<const int> values) {
    Prefs::SetString(key, fmt::format("{}", fmt::join(values, "/")));
}

std::optional<int64_t> Stored::GetInt64(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    const auto value = ParseInt64(text);
    // Empty text is a missing item and is not logged. A damaged text stays in the store, so each
    // read logs it again.
    if (!value && !text.empty()) ReportDamage(key, "It is not an integer");
    return value;
}

void Stored::SetInt64(std::string_view key, int64_t value) {
    Prefs::SetString(key, std::to_string(value));
}

std::optional<DateTime> Stored::GetDate(std::string_view key) {
    return GetTime<DateTime>(key);
}

std::optional<DateTime> Stored::GetKnownDate(std::string_view key) {
    if (Prefs::GetString(key).size() <= 1) return std::nullopt;
    // Uses `ReadTime` and not `GetTime`, which would store the earliest date in place of the
    // damage.
    const std::optional<DateTime> date = ReadTime<DateTime>(key);
    if (!date) Prefs::DeleteKey(key);
    return date;
}

std::optional<DateTime> Stored::GetDay(std::string_view key, DateTime lastRun) {
    if (Prefs::GetString(key).size() <= 1) return std::nullopt;
    const std::optional<DateTime> day = ReadTime<DateTime>(key);
    // Compares whole days, not times. With now at 23:00 on the 10th and an earlier last run, the
    // limit is 01:00 on the 12th, so a day up to the 12th is kept and the 13th becomes the 10th.
    if (day && day->Date() <= (std::max(WallClock::Now(), lastRun) + kMostClockDifference).Date()) return day;
    // A text that did not parse has already been logged by `ReadTime`.
    if (day) ReportDamage(key, "It lies beyond the last time that the game ran");
    const DateTime today = WallClock::Today();
    SetDate(key, today);
    return today;
}

DateTime Stored::GetEnd(std::string_view key, TimeSpan longest, DateTime lastRun) {
    // The earliest date stands in for a missing end. It passes the limit below, so nothing is
    // stored for it.
    const DateTime end = GetDate(key).value_or(DateTime());
    const DateTime within = WithinEnd(key, end, longest, lastRun);
    if (within != end) SetDate(key, within);
    return within;
}

DateTime Stored::WithinEnd(std::string_view key, DateTime end, TimeSpan longest, DateTime lastRun) {
    const DateTime now = WallClock::Now();
    // With now at 12:00, an earlier last run and a longest time of 4 hours, ends up to 18:00
    // tomorrow are kept. One at 20:00 tomorrow becomes 16:00 today, as the replacement counts from
    // now without the clock difference.
    if (end <= std::max(now, lastRun) + longest + kMostClockDifference) return end;
    ReportDamage(key, "It lies too far ahead");
    return now + longest;
}

void Stored::SetDate(std::string_view key, DateTime date) {
    Prefs::SetString(key, date.ToString());
}

std::optional<TimeSpan> Stored::GetSpan(std::string_view key) {
    return GetTime<TimeSpan>(key);
}

TimeSpan Stored::GetCountdown(std::string_view key, TimeSpan most) {
    // A span below zero comes back as zero without a log and stays in the store as it was. One
    // above `most` is logged and overwritten with zero.
    const TimeSpan span = GetSpan(key).value_or(TimeSpan());
    // The countdown's last report lies below zero, and ends it.
    if (span <= most) return std::max(span, TimeSpan());
    ReportDamage(key, "It is out of range");
    SetSpan(key, {});
    return {};
}

void Stored::SetSpan(std::string_view key, TimeSpan span) {
    Prefs::SetString(key, span.ToString());
}

// Catches what the parser throws as well as what `read` throws. Nothing is rolled back, so
// whatever `read` changed before it threw stays changed.
bool Stored::ReadJson(std::string_view key, const std::function<void(const Json&)>& read) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return false;
    try {
        read(Json::Parse(text));
        return true;
    } catch (const std::exception& error) {
        ReportDamage(key, error.what());
        return false;
    }
}

bool Stored::ReadRecords(std::string_view key, const std::function<void(const Json&)>& read) {
    // Nothing stored is no damage here, whereas `ReadJson` would answer false for it.
    if (Prefs::GetString(key).empty()) return true;
    bool allRead = true;
    const bool isList = ReadJson(key, [&](const Json& list) {
        for (const Json& record : list.AsList()) {
            try {
                // Only a `JsonError` is confined to its record: if the second of three throws one,
                // the first and third are still read and the result is false. Another exception
                // ends the whole list in `ReadJson`, after the earlier records have been handed
                // over.
                read(record);
            } catch (const JsonError& error) {
                LogError(Format("A damaged record of the saved item {0} is skipped. {1}", key, error.what()));
                allRead = false;
            }
        }
    });
    return isList && allRead;
}

std::optional<std::string_view> Stored::TakenBack(const Json& stored, const Json& read,
                                                  std::span<const std::string_view> numbers) {
    for (const std::string_view name : numbers) {
        // A stored text that is no integer compares as 0, so it matches a record that reads 0. A
        // stored 120 that was read as 100 returns that number's name.
        if (ParseInt(stored[name].ToText()).value_or(0) != read[name].AsInt()) return name;
    }
    return std::nullopt;
}

void Stored::SetJson(std::string_view key, const Json& value) {
    Prefs::SetString(key, value.Dump());
}

void Stored::ReportDamage(std::string_view key, std::string_view reason) {
    LogError(Format("The saved item {0} is damaged and falls back to its default. {1}", key, reason));
}

void Stored::ReportRepeats(std::string_view key, int repeats) {
    LogError(Format("The saved item {0} repeats its rows, and {1} later records are dropped.", key, repeats));
}
