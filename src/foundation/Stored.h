#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Prefs.h"

// The encodings of saved items on top of the preference store. A damaged item is logged and counts as missing, so that
// it never keeps the rest of a save from loading. What a reader takes in its place is stored, so that the next backup
// holds what was played rather than the damage.
namespace Stored {

void ReportDamage(std::string_view key, std::string_view reason);
void ReportRepeats(std::string_view key, int repeats);

// 1 or 0; any other number reads as 0.
bool GetFlag(std::string_view key, bool fallback = false);
void SetFlag(std::string_view key, bool flag);

// The value when it lies within `least` to `most`, the bounds of what play can reach; none, logged, for one outside.
std::optional<int> Within(std::string_view key, int value, int least, int most);

// The integers that play stores under a key, and the one that its reader takes for any other and for none. The reader
// and the check of a backup ask the same range.
struct IntRange {
    int fallback = 0;
    int least = 0;
    int most = 0;

    bool Holds(int64_t value) const { return value >= least && value <= most; }
};
int GetInt(std::string_view key, IntRange range);
// 0 or more.
int GetCount(std::string_view key);

// Numbers joined by "/". A part that is no number gives 0.
std::vector<int> GetInts(std::string_view key);
void SetInts(std::string_view key, std::span<const int> values);

// Decimal text.
std::optional<int64_t> GetInt64(std::string_view key);
void SetInt64(std::string_view key, int64_t value);

// How far apart the local clocks of two runs can read: from UTC-12 to UTC+14. The game runs on the local wall clock,
// so a backup carried to a machine in another time zone, or a change of summer time during a run, which moves the clock
// by two hours at most, leaves what a run stored up to this far ahead of the clock that reads it.
inline constexpr TimeSpan kMostClockDifference{26 * TimeSpan::kTicksPerHour};

// None for a text of one character or less; the earliest date or a zero span for one that does not parse.
std::optional<DateTime> GetDate(std::string_view key);
// For a date that an absence is measured from, where the earliest date would count as the longest absence: none also
// for a text that does not parse, which is removed.
std::optional<DateTime> GetKnownDate(std::string_view key);
// The day on which something was last done, which play stores on that day: none when it is missing. One that does not
// parse, or lies beyond the day of the later of now and `lastRun`, when the game last ran, on a clock that is
// `kMostClockDifference` ahead, could hide that it was done today, so it counts as today and is stored so. A day ahead
// within it is one of a clock set back, and is kept.
std::optional<DateTime> GetDay(std::string_view key, DateTime lastRun);
// The end of something that runs for at most `longest` from its start; the earliest date when it is missing. Its start
// lies before the later of now and `lastRun`, when the game last ran, on a clock up to `kMostClockDifference` ahead. A
// later end, which no start could give, is brought back to `longest` from now and stored so; one within it is that of
// a clock put back, and is kept.
DateTime GetEnd(std::string_view key, TimeSpan longest, DateTime lastRun);
// The same for an end that is stored within another item.
DateTime WithinEnd(std::string_view key, DateTime end, TimeSpan longest, DateTime lastRun);
void SetDate(std::string_view key, DateTime date);
std::optional<TimeSpan> GetSpan(std::string_view key);
// A span that counts down from at most `most`; zero when it is missing, damaged, longer or below zero.
TimeSpan GetCountdown(std::string_view key, TimeSpan most);
void SetSpan(std::string_view key, TimeSpan span);

// Hands the stored JSON value to `read`, which throws when it is not as it should be. False when nothing is stored or
// `read` threw.
bool ReadJson(std::string_view key, const std::function<void(const Json&)>& read);
void SetJson(std::string_view key, const Json& value);

// Hands each record of a JSON list to `read`, and goes on past one for which it throws. False after any damage.
bool ReadRecords(std::string_view key, const std::function<void(const Json&)>& read);
// The first of `numbers` that `read`, the record that its owner made of `stored` as it would store it again, does not
// hold as `stored` does: one that the owner took back within what play reaches.
std::optional<std::string_view> TakenBack(const Json& stored, const Json& read,
                                          std::span<const std::string_view> numbers);

// The sound records of a JSON list, each made into a T by its constructor.
template <class T>
std::vector<T> GetRecords(std::string_view key) {
    std::vector<T> items;
    ReadRecords(key, [&](const Json& record) { items.emplace_back(record); });
    return items;
}

// The sound records of a JSON list, each made by `read`, keeping one for each value of `rowOf`: the first, or a later
// one that `prefer` (kept, later) ranks above it. A list that repeats its rows would cost more with every load and
// every count. `sound` is cleared after any damage or repeat.
template <class Read, class RowOf, class Prefer>
auto GetRecordsByRow(std::string_view key, Read read, RowOf rowOf, Prefer prefer, bool& sound) {
    using T = std::remove_cvref_t<std::invoke_result_t<Read, const Json&>>;
    using Row = std::remove_cvref_t<std::invoke_result_t<RowOf, const T&>>;
    std::vector<T> items;
    std::map<Row, size_t> seen;
    int repeats = 0;
    sound = ReadRecords(key, [&](const Json& record) {
        T item = std::invoke(read, record);
        const auto [found, added] = seen.try_emplace(std::invoke(rowOf, item), items.size());
        if (added) {
            items.push_back(std::move(item));
            return;
        }
        ++repeats;
        if (std::invoke(prefer, items[found->second], item)) items[found->second] = std::move(item);
    });
    if (repeats > 0) ReportRepeats(key, repeats);
    sound = sound && repeats == 0;
    return items;
}

template <class Read, class RowOf>
auto GetRecordsByRow(std::string_view key, Read read, RowOf rowOf, bool& sound) {
    return GetRecordsByRow(
        key, read, rowOf, [](const auto&, const auto&) { return false; }, sound);
}

// The same, each record made into a T by its constructor.
template <class T, class RowOf>
std::vector<T> GetRecordsByRow(std::string_view key, RowOf rowOf, bool& sound) {
    return GetRecordsByRow(
        key, [](const Json& record) { return T(record); }, rowOf, sound);
}

// The JSON list of what `write`, a function or a member, gives for each item.
template <class Items, class Write>
Json ToList(const Items& items, Write write) {
    Json::List list;
    for (const auto& item : items) list.push_back(std::invoke(write, item));
    return list;
}

// For a list that changes with every guest: its text is built only when the key is next read or committed.
template <class T>
void SetListLater(std::string_view key, const std::vector<T>& items) {
    Prefs::SetStringLater(key, [&items] { return ToList(items, &T::GetSaveData).Dump(); });
}

}  // namespace Stored
