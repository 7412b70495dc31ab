#pragma once

#include "engine/scene/Math.h"

#include <optional>

namespace vellora::engine {

inline constexpr Color Transparent{1.0f, 1.0f, 1.0f, 0.0f};

/// How a rectangle is painted. Lengths are in canvas units.
struct BoxStyle {
    /// A radius that makes a circle of a square and a capsule of anything else.
    static constexpr float Round = 1e4f;

    /// Also the tint of a picture.
    Color Fill = Transparent;
    /// With this the fill is a gradient from the top down, or from left to right with `FadesSideways`.
    std::optional<Color> FadeTo;
    bool FadesSideways = false;
    float Radius = 0.0f;
    /// Leans the sides like italics: units to the right for each unit up.
    float Slant = 0.0f;
    /// The border lies inside the rectangle.
    float BorderWidth = 0.0f;
    Color Border = Transparent;
    /// A glow or shadow that fades out around the rectangle.
    float HaloWidth = 0.0f;
    Color Halo = Transparent;

    bool operator==(const BoxStyle&) const = default;
};

} // namespace vellora::engine
