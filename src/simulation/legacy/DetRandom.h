#pragma once

#include "math/DNumber.h"

#include <array>
#include <cstdint>

namespace vellora {

/// Marsaglia's Mother-of-All generator: the same numbers on every device. A copy goes on as the original does.
class DetRandom {
public:
    explicit DetRandom(int32_t seed = 0) { Init(seed); }

    void Init(int32_t seed);
    void SetValues(const DetRandom& other) { *this = other; }

    uint32_t Get();
    /// Below `maxValue`; a bound of 0 leaves the draw as it is.
    int32_t Next(int32_t maxValue) { return Next(0, maxValue); }
    /// From `minValue` up to, but without, `maxValue`; equal bounds leave the draw unreduced.
    int32_t Next(int32_t minValue, int32_t maxValue);
    /// In [0, 1).
    DNumber GetDNumber();

private:
    /// The last four outputs, the newest first, and the carry.
    std::array<uint32_t, 5> x;
};

} // namespace vellora
