/*
 * Makes repeatable noise: Scatter hashes a seed and a lattice point to a number, and Noise blends
 * the numbers of the four points around a place.
 */
#include "framework/tracks/course/Shaping.h"

#include <cmath>

namespace vellora::Shaping {

using engine::Lerp;

float Scatter(uint32_t seed, int x, int y) {
    uint32_t bits =
        seed * 0x9E3779B1u + static_cast<uint32_t>(x) * 0x85EBCA77u + static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
    bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
    // A float holds 24 bits exactly, so the division cannot round up to 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float Noise(uint32_t seed, float x, float y) {
    // Rounding down, not towards zero, keeps cells even below 0: -0.3 lies in cell -1 at 0.7.
    const float west = std::floor(x);
    const float south = std::floor(y);
    const int column = static_cast<int>(west);
    const int row = static_cast<int>(south);
    const float across = SmoothStep(0, 1, x - west);
    const float near = Lerp(Scatter(seed, column, row), Scatter(seed, column + 1, row), across);
    const float far = Lerp(Scatter(seed, column, row + 1), Scatter(seed, column + 1, row + 1), across);
    return 2 * Lerp(near, far, SmoothStep(0, 1, y - south)) - 1;
}

} // namespace vellora::Shaping
