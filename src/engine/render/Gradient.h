#pragma once

#include "engine/scene/Math.h"

#include <vector>

namespace vellora::engine {

/// Colour and opacity over 0..1: straight between keys in rising order of time, and constant beyond the outer ones.
/// Without keys it is opaque white.
struct Gradient {
    struct ColorKey {
        float Time = 0.0f;
        /// Its alpha does not count.
        Color Value;
    };

    struct AlphaKey {
        float Time = 0.0f;
        float Value = 1.0f;
    };

    Color Evaluate(float time) const;

    std::vector<ColorKey> ColorKeys;
    std::vector<AlphaKey> AlphaKeys;
};

} // namespace vellora::engine
