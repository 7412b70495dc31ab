#pragma once

#include "engine/scene/Math.h"

#include <cstdint>

/// What courses are shaped with. Baked files must come out the same on every machine, so this and all other course
/// geometry uses only arithmetic, the square root and DMath, never the C library's other functions.
namespace vellora::Shaping {

/// 0 up to `from` and 1 from `to` on, with an S between them.
constexpr float SmoothStep(float from, float to, float value) {
    return engine::SmoothStep(engine::InverseLerp(from, to, value));
}

/// A number in [0, 1) that looks random and depends on nothing but the arguments.
float Scatter(uint32_t seed, int x, int y);

/// Smooth hills and hollows in [-1, 1], about one unit across.
float Noise(uint32_t seed, float x, float y);

} // namespace vellora::Shaping
