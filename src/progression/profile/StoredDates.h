#pragma once

#include "engine/platform/DateTime.h"

#include <algorithm>

// The two ways in which a profile counts time, both in ticks of 100 ns. A count outside the calendar reads as its edge.
namespace vellora {

inline constexpr engine::DateTime FileTimeEpoch{std::chrono::seconds(-11'644'473'600)};

constexpr engine::DateTime TicksAfter(engine::DateTime epoch, std::int64_t ticks) {
    return epoch + std::clamp(engine::TimeSpan(ticks), engine::MinDateTime - epoch, engine::MaxDateTime - epoch);
}

/// Since 1 January 1601, in UTC.
constexpr std::int64_t ToFileTime(engine::DateTime utc) {
    return (utc - FileTimeEpoch).count();
}

constexpr engine::DateTime FromFileTime(std::int64_t fileTime) {
    return TicksAfter(FileTimeEpoch, fileTime);
}

/// Since 1 January of the year 1.
constexpr std::int64_t ToTicks(engine::DateTime time) {
    return (time - engine::MinDateTime).count();
}

constexpr engine::DateTime FromTicks(std::int64_t ticks) {
    return TicksAfter(engine::MinDateTime, ticks);
}

} // namespace vellora
