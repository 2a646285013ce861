#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A signed length of time in ticks of 100 ns. Arithmetic saturates instead of overflowing.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : mTicks(ticks) {}

    // Rounded to whole milliseconds.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // "[-][d.]hh:mm:ss[.fffffff]". Parsing also takes "hh:mm" and a bare number of days.
    static std::optional<TimeSpan> Parse(std::string_view text);
    std::string ToString() const;

    int64_t Ticks() const { return mTicks; }
    // The fields of the text form, each with the sign of the span.
    int Days() const { return static_cast<int>(mTicks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(mTicks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(mTicks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(mTicks / kTicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(mTicks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(mTicks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(mTicks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(mTicks) / kTicksPerSecond; }

    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t mTicks = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local date and time in ticks from the year 1, held within the years 1 to 9999. By default the earliest date.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);

    // None when the calendar has no such date or the day no such time.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // "MM/dd/yyyy HH:mm:ss". Parsing also takes "yyyy-MM-dd", short fields, "AM" or "PM", and no seconds or no time.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;
    // Exactly "yyyyMMddHHmmss".
    static std::optional<DateTime> ParseCompact(std::string_view text);
    std::string ToCompactString() const;

    int64_t Ticks() const { return mTicks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    // The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(mTicks % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(mTicks - other.mTicks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t mTicks = 0;
};

// The device's local time, until it is set: from then on it moves only when it is told to.
namespace WallClock {

DateTime Now();
DateTime Today();
void Set(DateTime now);
// Does nothing while the clock follows the device.
void Advance(TimeSpan span);

}  // namespace WallClock
