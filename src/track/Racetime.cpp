/*
 * Converts seconds and clock times to whole milliseconds and formats them as text.
 */
#include "track/Racetime.h"

#include "math/DMath.h"
#include "math/SaturatingCast.h"

#include <fmt/core.h>

namespace vellora {

Racetime Racetime::FromSeconds(F64 seconds) {
    return {SaturatingCast<int32_t>((seconds * DMath::THOUSAND).Float())};
}

Racetime Racetime::FromDateTime(std::chrono::system_clock::time_point dateTime) {
    // The days are floored in UTC, so this is the time since midnight UTC, below 86,400,000 ms.
    const auto timeOfDay = dateTime - std::chrono::floor<std::chrono::days>(dateTime);
    return {int32_t(std::chrono::duration_cast<std::chrono::milliseconds>(timeOfDay).count())};
}

std::string Racetime::ToString() const {
    // Minutes may take more than two digits: 6,000,000 ms gives "100:00:000".
    return fmt::format("{}{:02}:{:02}:{:03}", IsNegative() ? "-" : "", Minutes(), Seconds(), Milliseconds());
}

} // namespace vellora
