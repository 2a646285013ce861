/*
 * Pins down calendar arithmetic, the parsing and printing of dates and spans, and the settable
 * clock. Parsing yields an empty optional on bad input, and arithmetic stops at the ends of the
 * range instead of wrapping round.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay = *DateTime::From(2032, 2, 29, 23, 59, 59);
    EXPECT_EQ(leapDay.AddSeconds(1).ToString(), "03/01/2032 00:00:00");
    EXPECT_EQ(leapDay.AddSeconds(1).DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(leapDay.Date().ToString(), "02/29/2032 00:00:00");
    EXPECT_EQ(DateTime::From(1970, 1, 1)->Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::ParseCompact(leapDay.ToCompactString()), leapDay);
}

TEST(DateTime, ParsesLenientlyButRefusesNonsense) {
    for (const char* text : {"03/05/2031 21:50:00", "3/5/2031 21:50", " 2031-03-05 21:50:00 ", "3/5/2031 9:50:00 pm"}) {
        EXPECT_EQ(DateTime::Parse(text), DateTime::From(2031, 3, 5, 21, 50)) << text;
    }
    // Day 257 would pass for 1 if it were cut to eight bits, and the last year does not fit into
    // 32.
    for (const char* text :
         {"", "0", "02/29/2031", "13/01/2031", "01/01/2031 24:00:00", "01/257/2031", "1/1/99999999999"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTime) {
    EXPECT_EQ(DateTime().AddDays(-1).ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime().AddDays(1e30).AddDays(1e30).ToString(), "12/31/9999 23:59:59");
    // Wrapped round, this difference would be -1.
    EXPECT_GT(TimeSpan(INT64_MAX) - TimeSpan(INT64_MIN), TimeSpan());
    EXPECT_TRUE(TimeSpan(INT64_MIN).ToString().starts_with("-10675199."));
}

TEST(TimeSpan, TextsSurviveARoundTrip) {
    for (const char* text : {"00:00:00", "00:04:59.9830000", "-00:00:00.0000001", "12.03:04:05", "-1.00:00:00"}) {
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    }
    EXPECT_EQ(TimeSpan::Parse("00:01:30.5"), TimeSpan::FromSeconds(90.5));
    // The largest span is a little under 10675199 days and 3 hours, so 23 hours on that day are
    // too many.
    for (const char* text : {"", "soon", "00:60:00", "1:2:3:4", "00:00:00.", "10675199.23:00:00", "99999999999"}) {
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
    }
}

TEST(WallClock, MovesOnlyWhenToldOnceSet) {
    EXPECT_GT(WallClock::Now().Year(), 2000);
    WallClock::Set(*DateTime::From(2031, 3, 5, 23));
    WallClock::Advance(TimeSpan::FromHours(2));
    // Exactly two hours on, past midnight: once set, the clock does not run by itself.
    EXPECT_EQ(WallClock::Now(), DateTime::From(2031, 3, 6, 1));
}
