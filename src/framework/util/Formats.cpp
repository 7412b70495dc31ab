#include "framework/util/Formats.h"

#include "framework/util/Misc.h"

#include <fmt/core.h>

namespace vellora {
namespace {

using namespace std::chrono;

/// A span's sign and the components of its absolute value.
struct SpanParts {
    explicit SpanParts(engine::TimeSpan time)
        : Sign(time.count() < 0 ? "-" : ""), Days(std::abs(time / days(1))), Hours(std::abs(time / hours(1) % 24)),
          Minutes(std::abs(time / minutes(1) % 60)), Seconds(std::abs(time / seconds(1) % 60)),
          Milliseconds(std::abs(time / milliseconds(1) % 1000)) {}

    bool ReachesHours() const { return Days > 0 || Hours > 0; }

    std::string DownToMinutes() const {
        return fmt::format("{}{}{:02}h {:02}m", Sign, Days > 0 ? fmt::format("{}d ", Days) : "", Hours, Minutes);
    }

    const char* Sign;
    std::int64_t Days, Hours, Minutes, Seconds, Milliseconds;
};

std::string Monospaced(int number) {
    return fmt::format("<mspace=0.6em>{:02}</mspace>", number);
}

} // namespace

std::string Util::TimeString(Racetime time, TimeFormat format, bool forceShowMinutes) {
    switch (format) {
        case TimeFormat::RaceTime: return RaceTimeString(time, forceShowMinutes);
        case TimeFormat::RaceTimeIngameMonoSpaced: return RaceTimeIngameMonospacedString(time, forceShowMinutes);
        case TimeFormat::CPDiffTime: return CheckpointDiffTimeString(time, forceShowMinutes);
    }
    Misc::ThrowUnhandledCaseException("format", static_cast<int>(format));
}

std::string Util::RaceTimeString(Racetime time, bool forceShowMinutes) {
    const std::string belowMinutes = fmt::format("{:02}.{:03}", time.Seconds(), time.Milliseconds());
    return time.Minutes() > 0 || forceShowMinutes ? fmt::format("{:02}:{}", time.Minutes(), belowMinutes)
                                                  : belowMinutes;
}

std::string Util::CheckpointDiffTimeString(Racetime time, bool forceShowMinutes) {
    return (time > Racetime() ? "+" : time < Racetime() ? "-" : "") + RaceTimeString(time, forceShowMinutes);
}

std::string Util::RaceTimeIngameMonospacedString(Racetime time, bool forceShowMinutes) {
    const std::string belowMinutes = Monospaced(time.Seconds()) + "." + Monospaced(time.Milliseconds() / 10);
    return time.Minutes() > 0 || forceShowMinutes ? Monospaced(time.Minutes()) + ":" + belowMinutes : belowMinutes;
}

std::string Util::RemainingTimeString(engine::TimeSpan span, std::size_t unitCount) {
    using namespace std::chrono;
    constexpr std::string_view TimeUnits = "dhms";
    const std::array<std::int64_t, TimeUnits.size()> counts{span / days(1), span / 1h % 24, span / 1min % 60,
                                                            span / 1s % 60};
    std::size_t first = 0;
    while (unitCount < counts.size() && first + 1 < counts.size() && counts[first] == 0) {
        ++first;
    }
    std::string text;
    for (std::size_t unit = first; unit < std::min(first + unitCount, counts.size()); ++unit) {
        text += (text.empty() ? "" : " ") + std::to_string(counts[unit]) + TimeUnits[unit];
    }
    return text;
}

std::string Util::FormatCurrency(int value, const engine::Culture& culture) {
    return culture.FormatInteger(value);
}

std::string Misc::TimeString(engine::TimeSpan time, TimeFormat format) {
    const SpanParts span(time);
    switch (format) {
        case TimeFormat::DHHmm:
            return span.ReachesHours() ? span.DownToMinutes() : fmt::format("{}{} minutes", span.Sign, span.Minutes);
        case TimeFormat::HH: return HoursString(time);
        case TimeFormat::TimeOfDay: return TimeOfDayString(time);
        case TimeFormat::ShortDuration: return ShortDurationString(time);
        case TimeFormat::HiRes: return HighResolutionTimeString(time);
    }
    ThrowUnhandledCaseException("format", static_cast<int>(format));
}

std::string Misc::ShortDurationString(engine::TimeSpan time) {
    const SpanParts span(time);
    return span.Days > 0 ? span.DownToMinutes() : fmt::format("{}{}h {:02}m", span.Sign, span.Hours, span.Minutes);
}

std::string Misc::HighResolutionTimeString(engine::TimeSpan time) {
    const SpanParts span(time);
    if (span.ReachesHours()) {
        return span.DownToMinutes();
    }
    return span.Minutes > 0 ? fmt::format("{}{:02}m {:02}s", span.Sign, span.Minutes, span.Seconds)
                            : fmt::format("{}{}.{:03}s", span.Sign, span.Seconds, span.Milliseconds);
}

std::string Misc::HoursString(engine::TimeSpan time) {
    return std::to_string(time / hours(1));
}

std::string Misc::TimeOfDayString(engine::TimeSpan time) {
    const SpanParts span(time);
    return fmt::format("{}:{:02}h", span.Hours, span.Minutes);
}

std::string Misc::DistanceString(float distanceM) {
    return fmt::format("{} m", static_cast<std::int64_t>(distanceM));
}

std::string Misc::TemperatureString(float temperature) {
    return fmt::format("{}°C", std::lrint(temperature));
}

std::string Misc::VelocityString(float velocityKmH, const engine::Culture& culture) {
    return fmt::format("{:>2} km/h", culture.FormatFixed(velocityKmH, 1));
}

std::string Misc::AngleString(float angleDegrees, const engine::Culture& culture) {
    return fmt::format("{:>2}°", culture.FormatFixed(angleDegrees, 0));
}

} // namespace vellora
