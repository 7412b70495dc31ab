#pragma once

#include "engine/localization/Culture.h"
#include "engine/platform/DateTime.h"

/// Weeks. Each function takes its date as it stands, with no conversion between zones.
namespace vellora::DateTimeExtensions {

enum class WeekStartsOn { Monday, Sunday };

WeekStartsOn WeekStartsOnCulture(const engine::Culture& culture);

/// From 1 to 54. Week 1 is the one that holds 1 January, however short it is: these are not ISO weeks.
int WeekOfYear(engine::DateTime dateTime, WeekStartsOn weekStartsOn);
int WeekOfYearCultureSensitive(engine::DateTime dateTime, const engine::Culture& culture);

/// Until the midnight that begins the next week; a whole week at that midnight itself.
engine::TimeSpan SpanUntilNextWeek(engine::DateTime dateTime, WeekStartsOn weekStartsOn);
engine::TimeSpan SpanUntilNextWeekCultureSenstive(engine::DateTime dateTime, const engine::Culture& culture);

} // namespace vellora::DateTimeExtensions
