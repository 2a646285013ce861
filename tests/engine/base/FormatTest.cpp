/*
 * Pins down how Format fills numbered placeholders and styles numbers.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

TEST(Format, FillsPlaceholdersAndLeavesTheRest) {
    EXPECT_EQ(Format("{1} of {0}, {1}", "ten", 3, "unused"), "3 of ten, 3");
    // Doubled braces give one, so three around a 0 print a brace and then the value. Whatever has
    // no argument stays as written.
    EXPECT_EQ(Format("{{0}} {{{0}}} {1} {x} {", true), "{0} {True} {1} {x} {");
}

TEST(Format, StylesNumbers) {
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:0#}", 5, 123, 0), "05:123:00");
    EXPECT_EQ(Format("{0:#,##0} {1:###,#0} {2:#,##0.#}K", 0, -1234567, 1000), "0 -1,234,567 1,000K");
    EXPECT_EQ(Format("{0:#,##0}", INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Format("{0:#,##0.#} {1:#,##0.#} {2:#,##0.#}", 999.96f, 0.25f, -0.004f), "1,000 0.3 0");
    // As a float 2.675 lies slightly below that value, yet it rounds up as the written decimal
    // would.
    EXPECT_EQ(Format("{0:F2} {1:N0}", 2.675f, 1234.5), "2.68 1,235");
}

TEST(Format, HidesTheNoiseOfSinglePrecision) {
    EXPECT_EQ(Format("{0}% {1} {2}", 0.15f * 100, 0.1f + 0.2f, -0.0f), "15% 0.3 0");
}
