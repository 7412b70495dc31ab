#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vellora {

/// The nearest value that fits. Counts come from files and from the network, so their sums are taken in 64 bits.
template <typename T = std::int32_t>
constexpr T Saturate(std::int64_t value) {
    return static_cast<T>(
        std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

} // namespace vellora
