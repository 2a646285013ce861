/*
 * Reads, writes and computes calendar times as counts of 100 ns ticks, and keeps the clock that
 * the game asks for the time. The parsers split a text into fields and pass them through one digit
 * reader, whose -1 fails the later range tests, so malformed input ends as an empty optional.
 * Calendar fields are derived from the tick count on demand through std::chrono. The clock follows
 * the device until a time is set; the set time is shared by the whole process and has no lock.
 */
#include "engine/base/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kEndDay = chrono::year(10000) / 1 / 1;
// The last tick before the year 10000, the upper bound for a `DateTime`.
constexpr int64_t kLastTick = (kEndDay - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;
constexpr size_t kFractionDigits = 7;

// Empty while the clock follows the device.
std::optional<DateTime> sSetTime;

chrono::year_month_day CalendarDay(DateTime time) {
    // The division drops the time of day. Ticks are never negative here, so it rounds down to the
    // day's own midnight.
    return kFirstDay + chrono::days(time.Ticks() / TimeSpan::kTicksPerDay);
}

// Digits only, so no sign and no blanks; -1 for anything else, which every range test then refuses.
int Field(std::string_view text) {
    return text.find_first_not_of("0123456789") == text.npos ? ParseInt(text).value_or(-1) : -1;
}

bool IsTimeOfDay(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int64_t TicksOf(int hour, int minute, int second) {
    return ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

// "h:m[:s[.fraction]]"
std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
    const auto fields = Split(text, ':');
    if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
    // A text without seconds reads as if they were "0".
    const auto seconds = Split(fields.size() == 3 ? fields[2] : "0", '.');
    std::string fraction(seconds.size() == 2 ? seconds[1] : "0");
    if (seconds.size() > 2 || fraction.empty() || fraction.size() > kFractionDigits) return std::nullopt;
    // Zeros are added on the right because the digits are decimals: "5" becomes "5000000", which
    // is half a second in ticks, and not 5 ticks.
    fraction.resize(kFractionDigits, '0');

    const int hour = Field(fields[0]), minute = Field(fields[1]), second = Field(seconds[0]), ticks = Field(fraction);
    if (!IsTimeOfDay(hour, minute, second) || ticks < 0) return std::nullopt;
    return TimeSpan(TicksOf(hour, minute, second) + ticks);
}

std::optional<DateTime> ParseDay(std::string_view text) {
    const auto fields = Split(text, text.find('/') != text.npos ? '/' : '-');
    if (fields.size() != 3) return std::nullopt;
    // A first field of four characters means year, month, day; otherwise the order is month, day,
    // year. "2024-03-05" and "3/5/2024" give the same day.
    if (fields[0].size() == 4) return DateTime::From(Field(fields[0]), Field(fields[1]), Field(fields[2]));
    return DateTime::From(Field(fields[2]), Field(fields[0]), Field(fields[1]));
}

DateTime DeviceTime() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const auto day = DateTime::From(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // Nanoseconds divided by 100 are ticks. The time is added as a span and not passed to `From`,
    // so a leap second of 60 rolls into the next minute instead of being refused.
    return day.value_or(DateTime()) + TimeSpan(TicksOf(local.tm_hour, local.tm_min, local.tm_sec) + now.tv_nsec / 100);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // One millisecond is 10,000 ticks, so 0.0016 seconds rounds to 2 ms and gives 20,000 ticks.
    return TimeSpan(SaturatingMultiply(ToInt64(std::round(seconds * 1000)), kTicksPerSecond / 1000));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);

    int days = 0;
    std::optional<TimeSpan> time = TimeSpan();
    // The place of the first dot tells the forms apart. In "1.02:00:00" it comes before the colon
    // and ends the days; in "00:00:01.5" it comes after and belongs to the seconds. Without a
    // colon the whole text must be a number of days.
    const size_t colon = text.find(':'), dot = text.find('.');
    if (colon == text.npos) {
        days = Field(text);
    } else if (dot < colon) {
        days = Field(text.substr(0, dot));
        time = ParseTimeOfDay(text.substr(dot + 1));
    } else {
        time = ParseTimeOfDay(text);
    }
    // Dividing the room left above the time of day tests for overflow before the multiplication
    // below could cause it.
    if (!time || days < 0 || days > (INT64_MAX - time->mTicks) / kTicksPerDay) return std::nullopt;
    const TimeSpan span(days * kTicksPerDay + time->mTicks);
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const {
    // Printing the positive span keeps the sign in front of the whole text, since the fields of a
    // negative span would carry one each.
    if (mTicks < 0) return "-" + (-*this).ToString();
    // Days appear when there are some: 25 hours print as "1.01:00:00".
    std::string text = Days() > 0 ? fmt::format("{}.", Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    if (const int64_t fraction = mTicks % kTicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

TimeSpan TimeSpan::operator-() const {
    // Saturates because the smallest 64-bit value has no positive counterpart.
    return TimeSpan(SaturatingMultiply(mTicks, -1));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(mTicks, other.mTicks));
}

DateTime::DateTime(int64_t ticks) : mTicks(std::clamp<int64_t>(ticks, 0, kLastTick)) {}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // Ranges are tested before the chrono types are built, as these hold small integers and would
    // not keep an outsized value. `ok` then refuses days such as February 30.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok() || !IsTimeOfDay(hour, minute, second)) return std::nullopt;
    const int64_t days = (chrono::sys_days(date) - kFirstDay).count();
    return DateTime(days * TimeSpan::kTicksPerDay + TicksOf(hour, minute, second));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 3) return std::nullopt;
    const auto day = ParseDay(words[0]);
    auto time = words.size() > 1 ? ParseTimeOfDay(words[1]) : TimeSpan();
    if (!day || !time) return std::nullopt;
    if (words.size() == 3) {
        const bool afternoon = EqualsIgnoreCase(words[2], "PM");
        if (!afternoon && !EqualsIgnoreCase(words[2], "AM")) return std::nullopt;
        const int64_t halfDay = TimeSpan::kTicksPerDay / 2;
        // The remainder turns hour 12 into 0 before the half day is added: 12:30 AM gives 00:30,
        // 12:30 PM gives 12:30 and 1:00 PM gives 13:00.
        time = TimeSpan(time->Ticks() % halfDay + (afternoon ? halfDay : 0));
    }
    return *day + *time;
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::ParseCompact(std::string_view text) {
    // The fields have fixed places, so the length is checked before they are cut out:
    // "20240305174500" is March 5, 2024, 17:45:00.
    if (text.size() != 14) return std::nullopt;
    const auto pair = [text](size_t at) { return Field(text.substr(at, 2)); };
    return From(Field(text.substr(0, 4)), pair(4), pair(6), pair(8), pair(10), pair(12));
}

std::string DateTime::ToCompactString() const {
    // Fixed widths with the largest unit first make these texts sort in order of time. Fractions
    // of a second are dropped.
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

Weekday DateTime::DayOfWeek() const {
    // The chrono encoding counts from Sunday as 0, so the order of `Weekday` must stay as it is.
    return static_cast<Weekday>(chrono::weekday(CalendarDay(*this)).c_encoding());
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The sum saturates and the constructor then clamps it, so a step past either end of the
    // calendar stops there.
    return DateTime(SaturatingAdd(mTicks, span.Ticks()));
}

DateTime WallClock::Now() {
    return sSetTime ? *sSetTime : DeviceTime();
}

DateTime WallClock::Today() {
    return Now().Date();
}

void WallClock::Set(DateTime now) {
    sSetTime = now;
}

void WallClock::Advance(TimeSpan span) {
    if (sSetTime) sSetTime = *sSetTime + span;
}
