#pragma once

#include "engine/localization/Culture.h"
#include "engine/platform/DateTime.h"
#include "track/Racetime.h"

// Screens show these values through these functions, and never format them on their own.
namespace vellora {
namespace Util {

enum class TimeFormat { RaceTime, RaceTimeIngameMonoSpaced, CPDiffTime };

/// Each format leaves out the minutes when there are none, unless they are forced.
std::string TimeString(Racetime time, TimeFormat format, bool forceShowMinutes = false);
/// "01:05.432".
std::string RaceTimeString(Racetime time, bool forceShowMinutes = false);
/// "-01.250"; zero has no sign.
std::string CheckpointDiffTimeString(Racetime time, bool forceShowMinutes = false);
/// Markup in hundredths, whose digits keep their places while the clock runs.
std::string RaceTimeIngameMonospacedString(Racetime time, bool forceShowMinutes = false);

/// "3d 5h": up to `unitCount` units from the largest that is not zero. Asked for all four, it begins with the days.
std::string RemainingTimeString(engine::TimeSpan span, std::size_t unitCount);

std::string FormatCurrency(int value, const engine::Culture& culture);

} // namespace Util

namespace Misc {

enum class TimeFormat { DHHmm, HH, TimeOfDay, ShortDuration, HiRes };

/// `DHHmm` is "1d 02h 05m", "02h 05m" or "5 minutes".
std::string TimeString(engine::TimeSpan time, TimeFormat format = TimeFormat::DHHmm);
/// "1d 02h 05m" or "2h 05m".
std::string ShortDurationString(engine::TimeSpan time);
/// "1d 02h 05m", "02h 05m", "05m 07s" or "7.250s".
std::string HighResolutionTimeString(engine::TimeSpan time);
/// The whole hours.
std::string HoursString(engine::TimeSpan time);
/// "9:05h".
std::string TimeOfDayString(engine::TimeSpan time);

std::string DistanceString(float distanceM);
std::string TemperatureString(float temperature);
std::string VelocityString(float velocityKmH, const engine::Culture& culture);
std::string AngleString(float angleDegrees, const engine::Culture& culture);

} // namespace Misc
} // namespace vellora
