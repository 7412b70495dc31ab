#pragma once

#include "engine/scene/Math.h"

/// Noise for pictures. Unlike the noise that shapes a course it can tile, and its results may differ between machines.
namespace vellora::Fractals {

/// Gradient noise in about [-1, 1] with features one unit across. It repeats after `period` units each way.
float Waves(std::uint32_t seed, engine::Vector2 point, glm::ivec2 period = glm::ivec2(1 << 20));

/// `octaves` of waves, each half the size and half the strength of the last.
float Clouds(std::uint32_t seed, engine::Vector2 point, int octaves, glm::ivec2 period = glm::ivec2(1 << 20));

/// Sharp crests over smooth valleys, in about [0, 1].
float Crests(std::uint32_t seed, engine::Vector2 point, int octaves);

} // namespace vellora::Fractals
