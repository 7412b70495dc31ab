#pragma once

#include "engine/platform/DateTime.h"

#include <atomic>

namespace vellora::engine {

/// The wall clock and the time zone. Game time belongs to the scheduler. Any thread may read a clock.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;

    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    DateTime ToLocal(DateTime utc) const { return utc + UtcOffset(utc); }
    DateTime ToUtc(DateTime local) const { return local - UtcOffset(local - UtcOffset(local)); }
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
};

/// Stands still until it is moved.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utc = FromCivil({2024, 1, 10, 12}), TimeSpan utcOffset = {})
        : now(utc), offset(utcOffset) {}

    DateTime UtcNow() const override { return now; }
    TimeSpan UtcOffset(DateTime) const override { return offset; }

    void Set(DateTime utc) { now = utc; }
    void Advance(TimeSpan span) { now = UtcNow() + span; }
    void SetUtcOffset(TimeSpan utcOffset) { offset = utcOffset; }

private:
    std::atomic<DateTime> now;
    std::atomic<TimeSpan> offset;
};

} // namespace vellora::engine
