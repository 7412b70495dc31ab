#pragma once

#include <concepts>
#include <limits>

namespace vellora {

/// Truncates toward zero. A value out of range gives the nearest limit and NaN gives 0, where a plain cast is undefined
/// and really does differ between CPUs.
template <std::signed_integral Integer, std::floating_point Real>
constexpr Integer SaturatingCast(Real value) {
    using Limits = std::numeric_limits<Integer>;
    constexpr Real Bound = -static_cast<Real>(Limits::min()); // A power of two, so exact.
    if (value >= Bound) {
        return Limits::max();
    }
    if (value <= -Bound) {
        return Limits::min();
    }
    return value == value ? static_cast<Integer>(value) : 0; // NOLINT(misc-redundant-expression): false for NaN
}

} // namespace vellora
