/*
 * Numbers the weeks of a year and measures the time to the next week, for weeks that start on
 * Sunday or Monday.
 */
#include "framework/util/DateTimeExtensions.h"

namespace vellora::DateTimeExtensions {
namespace {

constexpr int DaysInWeek = 7;

/// 0 on the week's first day.
int DaysIntoWeek(engine::DateTime dateTime, WeekStartsOn weekStartsOn) {
    const int sinceSunday = static_cast<int>(engine::DayOfWeekOf(dateTime));
    // For Monday weeks, Sunday's 0 becomes 6 and Monday's 1 becomes 0.
    return weekStartsOn == WeekStartsOn::Sunday ? sinceSunday : (sinceSunday + DaysInWeek - 1) % DaysInWeek;
}

} // namespace

WeekStartsOn WeekStartsOnCulture(const engine::Culture& culture) {
    // Any first day other than Monday, Saturday included, is treated as Sunday.
    return culture.FirstDayOfWeek == engine::Weekday::Monday ? WeekStartsOn::Monday : WeekStartsOn::Sunday;
}

int WeekOfYear(engine::DateTime dateTime, WeekStartsOn weekStartsOn) {
    const int daysSinceNewYear = engine::DayOfYear(dateTime) - 1;
    const engine::DateTime newYear = dateTime - std::chrono::days(daysSinceNewYear);
    // Week 1 holds New Year's Day and may be short. If that is a Wednesday and weeks start on
    // Monday, 5 January gives (2 + 4) / 7 + 1 = 1 and 6 January gives 2.
    return (DaysIntoWeek(newYear, weekStartsOn) + daysSinceNewYear) / DaysInWeek + 1;
}

int WeekOfYearCultureSensitive(engine::DateTime dateTime, const engine::Culture& culture) {
    return WeekOfYear(dateTime, WeekStartsOnCulture(culture));
}

engine::TimeSpan SpanUntilNextWeek(engine::DateTime dateTime, WeekStartsOn weekStartsOn) {
    // At midnight on the week's first day this is a full seven days, never zero.
    return std::chrono::days(DaysInWeek - DaysIntoWeek(dateTime, weekStartsOn)) - engine::TimeOfDay(dateTime);
}

engine::TimeSpan SpanUntilNextWeekCultureSenstive(engine::DateTime dateTime, const engine::Culture& culture) {
    return SpanUntilNextWeek(dateTime, WeekStartsOnCulture(culture));
}

} // namespace vellora::DateTimeExtensions
