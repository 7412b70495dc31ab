#pragma once

#include "engine/tasks/Time.h"

#include <limits>

namespace vellora {

/// A stopwatch in game time.
class TimeSince {
public:
    /// Started `secondsAgo` before now.
    explicit TimeSince(const engine::Time& time, float secondsAgo = 0) : timeSeconds(time.Now - secondsAgo) {}

    /// Reads +infinity, so that every threshold has passed.
    static constexpr TimeSince Never() { return TimeSince(-std::numeric_limits<double>::infinity()); }
    /// Reads -infinity, so that no threshold ever passes.
    static constexpr TimeSince Now() { return TimeSince(std::numeric_limits<double>::infinity()); }

    float Seconds(const engine::Time& time) const { return static_cast<float>(time.Now - timeSeconds); }

private:
    constexpr explicit TimeSince(double start) : timeSeconds(start) {}

    double timeSeconds;
};

} // namespace vellora
