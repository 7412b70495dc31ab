#pragma once

#include <cstdint>

namespace vellora {

/// Ghosts store these numbers.
enum class Weather : int32_t { DEFAULT = 1, ICE = 2, SUN = 3, SNOW = 4, RAIN = 6 };

} // namespace vellora
