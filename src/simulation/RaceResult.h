#pragma once

#include "track/Racetime.h"

#include <cstdint>
#include <limits>

namespace vellora {

/// The outcome of a run. Results rank by their sort keys, lowest first: fewer missed gates, then the shorter time.
struct RaceResult {
    Racetime Time;
    int32_t MissedFlagCount = 0;

    static constexpr RaceResult CreateInvalid() { return {}; }
    constexpr bool IsValid() const { return Time.TotalMilliseconds >= 1 && MissedFlagCount >= 0; }

    static constexpr uint64_t GetSortKeyFromRawUnchecked(Racetime time, int32_t missedFlagCount) {
        return uint64_t(int64_t{time.TotalMilliseconds}) | uint64_t{uint32_t(missedFlagCount)} << 32;
    }
    constexpr uint64_t GetSortKeyUnchecked() const { return GetSortKeyFromRawUnchecked(Time, MissedFlagCount); }
    constexpr uint64_t GetSortKeyOr(uint64_t keyIfInvalid) const {
        return IsValid() ? GetSortKeyUnchecked() : keyIfInvalid;
    }
    constexpr uint64_t GetSortKeyOrWorst() const { return GetSortKeyOr(std::numeric_limits<uint64_t>::max()); }

    bool operator==(const RaceResult&) const = default;
};

} // namespace vellora
