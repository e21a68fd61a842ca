/*
 * Checks how dates are written and read under two time zones, and what the two readers refuse.
 */
#include "engine/core/dates.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

using namespace std::chrono;

TEST(Dates, ADueTimeKeepsItsMomentAcrossAChangeOfZone) {
    const Instant moment = sys_days(2026y / March / 28) + 23h + 59min + 30s;
    // POSIX zones count westwards, so CET-1 lies an hour ahead of UTC and 23:59:30 becomes
    // 00:59:30 the next day.
    setenv("TZ", "CET-1", 1);
    // The 900 ms are dropped, not rounded up to the next second.
    const std::string text = DateTimeText(moment + 900ms);
    EXPECT_EQ(text, "2026-03-29T00:59:30+01:00");
    EXPECT_EQ(ShortDateText(moment), "3/29/2026");

    setenv("TZ", "NST3:30", 1);
    EXPECT_EQ(ParseDateTime(text), moment);
    EXPECT_EQ(ParseDateTime(DateTimeText(moment)), moment);
    // Three and a half hours behind UTC it is 20:29:30, still the 28th.
    EXPECT_EQ(ShortDateText(moment), "3/28/2026");
    unsetenv("TZ");
}

TEST(Dates, AReleaseDateIsReadMonthFirst) {
    const Instant midnight = sys_days(2020y / November / 1);
    EXPECT_EQ(ParseUniversalDate("11/01/2020 00:00:00"), midnight);
    EXPECT_EQ(ParseUniversalDate("\n 11/1/2020 \n"), midnight);
    EXPECT_EQ(ParseUniversalDate("11/1/2020 12:05 AM"), midnight + 5min);
    EXPECT_EQ(ParseUniversalDate("11/1/2020 1:00:07 PM"), midnight + 13h + 7s);
}

TEST(Dates, WhatIsNoDateReadsAsNone) {
    // Both readers must refuse each text; "2026-03-29T00:59:30" lacks only its offset from UTC.
    for (const char* text : {"", "soon", "2026-02-30T00:00:00+00:00", "2026-03-29T24:00:00+00:00",
                             "2026-03-29T00:59:30", "13/01/2020 00:00:00", "11/01/2020 00:60:00"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
        EXPECT_FALSE(ParseUniversalDate(text)) << text;
    }
}

}  // namespace
}  // namespace engine
