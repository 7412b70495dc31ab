/*
 * Converts between calendar fields, text and instants. Formatting and parsing are checked against
 * each other and at the ends of the range, and a manual clock supplies the local offset.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, FormatsAndKnowsTheCalendar) {
    const DateTime time = FromCivil({2024, 3, 5, 14, 7, 9, 45ms});
    EXPECT_EQ(FormatDateTime(time, "yyyy-MM-dd HH:mm:ss.fff"), "2024-03-05 14:07:09.045");
    EXPECT_EQ(FormatDateTime(time, "hh__d"), "02__5");
    // Midnight is 12 on the 12-hour clock.
    EXPECT_EQ(FormatDateTime(DateOf(time), "hh"), "12");
    EXPECT_EQ(DayOfWeekOf(time), DayOfWeek::Tuesday);
    // 31 + 29 + 5, as 2024 is a leap year.
    EXPECT_EQ(DayOfYear(time), 65);
    EXPECT_EQ(FormatIso8601(MinDateTime), "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(FormatIso8601(MaxDateTime), "9999-12-31T23:59:59.9999999Z");

    const ManualClock clock(time, -15h);
    // 14:07 less 15 hours is 23:07 on the day before.
    EXPECT_EQ(ToCivil(clock.LocalNow()).Day, 4);
    EXPECT_EQ(clock.ToUtc(clock.LocalNow()), time);
}

TEST(DateTime, ReadsIso8601) {
    const DateTime ten = FromCivil({2024, 5, 1, 10});
    // All four mean 10:00 UTC: no zone is read as UTC, 12:30 loses 2:30, 09:00 gains an hour, and
    // a nanosecond is below the seven decimals kept.
    for (const char* text : {"2024-05-01T10:00:00Z", "2024-05-01 10:00", "2024-05-01T12:30:00+02:30",
                             "2024-05-01T09:00:00.000000001-0100"}) {
        EXPECT_EQ(ParseIso8601(text), ten) << text;
    }
    EXPECT_EQ(ParseIso8601(FormatIso8601(ten + TimeSpan(1234567))), ten + TimeSpan(1234567));
    for (const char* text : {"", "2023-02-29", "2024-05-01T", "2024-05-01T24:00", "2024-05-01T10:00:00.Z", "0000-01-01",
                             "2024-05-01T10:00Zx", "2024-5-1"}) {
        EXPECT_EQ(ParseIso8601(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace vellora::engine
