/*
 * Makes gradient noise from hashed lattice points, with no stored state, so that several threads
 * can call it at once. `Waves` blends the slopes of the four lattice points around a position.
 * `Clouds` and `Crests` add up octaves of it, with the next seed for each.
 */
#include "presentation/scenery/paint/Fractals.h"

#include <cmath>

namespace vellora::Fractals {
namespace {

using engine::Vector2;

/// The height at (dx, dy) from a lattice point of a slope that leans in that point's own direction.
float Slope(std::uint32_t seed, int x, int y, float dx, float dy) {
    std::uint32_t bits =
        seed + static_cast<std::uint32_t>(x) * 0x27D4EB2Du + static_cast<std::uint32_t>(y) * 0x165667B1u;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    // The two top bytes of the hash are the slope's lean, each from -127.5 to 127.5 and so never
    // zero.
    return (static_cast<float>(bits >> 24) - 127.5f) * dx + (static_cast<float>(bits >> 16 & 255) - 127.5f) * dy;
}

// The cast rounds toward zero, so a negative fraction needs one less: -1.5 gives -1, then -2.
int Floor(float value) {
    const int whole = static_cast<int>(value);
    return whole - (value < static_cast<float>(whole));
}

// Both ways bring negative values into range: -1 with period 8 is masked to 7, and with period 6
// becomes (-1 + 6) % 6 = 5.
int Wrap(int value, int period) {
    return (period & (period - 1)) == 0 ? value & (period - 1) : (value % period + period) % period;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float Waves(std::uint32_t seed, Vector2 point, glm::ivec2 period) {
    const int column = Floor(point.x);
    const int row = Floor(point.y);
    const float dx = point.x - static_cast<float>(column);
    const float dy = point.y - static_cast<float>(row);
    const int west = Wrap(column, period.x);
    const int south = Wrap(row, period.y);
    const int east = west + 1 == period.x ? 0 : west + 1;
    const int north = south + 1 == period.y ? 0 : south + 1;
    seed *= 0x9E3779B1u;
    const float across = Fade(dx);
    const float lower = glm::mix(Slope(seed, west, south, dx, dy), Slope(seed, east, south, dx - 1, dy), across);
    const float upper =
        glm::mix(Slope(seed, west, north, dx, dy - 1), Slope(seed, east, north, dx - 1, dy - 1), across);
    return glm::mix(lower, upper, Fade(dy)) / 75.0f;
}

float Clouds(std::uint32_t seed, Vector2 point, int octaves, glm::ivec2 period) {
    float sum = 0;
    float weight = 0.65f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * Waves(seed++, point, period);
        point *= 2.0f;
        // Grows with the point, so that each octave still repeats over the caller's original
        // distance.
        period *= 2;
        weight *= 0.5f;
    }
    return sum;
}

float Crests(std::uint32_t seed, Vector2 point, int octaves) {
    float sum = 0;
    float weight = 0.6f;
    float carry = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        const float crest = 1 - 0.7f * std::abs(Waves(seed++, point));
        // Fine crests grow only on the flanks of coarse ones.
        carry = crest * crest * std::min(carry * 1.4f, 1.0f);
        sum += weight * carry;
        // Turns the point by about 39 degrees and scales it by about 2.06, so that the octaves'
        // lattices don't line up.
        point = {1.6f * point.x + 1.3f * point.y, 1.6f * point.y - 1.3f * point.x};
        weight *= 0.45f;
    }
    return sum;
}

} // namespace vellora::Fractals
