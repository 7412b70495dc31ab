#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellora::engine {

/// A duration in ticks of 100 ns. Any whole `std::chrono` duration down to microseconds converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A date and time of the years 1 to 9999, counted from 1970. It carries no zone: it is UTC unless its name says local.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// 1 January of the year 1, which stands for "never".
inline constexpr DateTime MinDateTime{std::chrono::seconds(-62'135'596'800)};
/// The last tick of the year 9999.
inline constexpr DateTime MaxDateTime{std::chrono::seconds(253'402'300'800) - TimeSpan(1)};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A `DateTime` as the calendar and the clock show it. Months and days count from 1.
struct CivilTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    TimeSpan Fraction{};
};

CivilTime ToCivil(DateTime time);
DateTime FromCivil(const CivilTime& civil);

/// The midnight that began the day.
DateTime DateOf(DateTime time);
TimeSpan TimeOfDay(DateTime time);
DayOfWeek DayOfWeekOf(DateTime time);
/// 1 for 1 January.
int DayOfYear(DateTime time);

/// Runs of these letters become zero-padded numbers: y year, M month, d day, H hour, h hour from 1 to 12, m minute,
/// s second, f up to seven digits of its fraction. Every other character stands for itself.
std::string FormatDateTime(DateTime time, std::string_view pattern);

/// "2024-05-01T10:00:00.0000000Z", which `ParseIso8601` reads back exactly.
std::string FormatIso8601(DateTime utc);

/// Reads a date, optionally followed by "T" or a space, a time and a zone mark, and gives it in UTC. A text without a
/// zone mark is taken as it stands. None for anything else, or for a date that does not exist.
std::optional<DateTime> ParseIso8601(std::string_view text);

} // namespace vellora::engine
