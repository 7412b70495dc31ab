/*
 * Computes small square sheen pictures from formulas. `PaintMatcap` picks a shading function by
 * name and calls it for each pixel with that pixel's place on the ball, both axes running from -1
 * to 1.
 */
#include "progression/customization/parts/Matcaps.h"

#include <cmath>
#include <stdexcept>

namespace vellora {
namespace {

using namespace engine;

constexpr int Side = 64;

// The argument to `SmoothStep` is 1 at the centre, 0 at a distance of `width` and negative beyond.
// Around 0.42 with width 0.3, a band thus ends at 0.12 and 0.72.
float Band(float value, float centre, float width) {
    return SmoothStep(1.0f - std::abs(value - centre) / width);
}

/// Bright snow below, a dark line of mountains, and a sky that deepens upwards.
Color Chrome(Vector2 normal) {
    const float height = normal.y + 0.05f * std::sin(normal.x * 7.0f);
    const float light = 1.0f - 0.6f * Band(height, 0.0f, 0.3f) - 0.25f * Band(height, 1.0f, 0.5f);
    return {light, light, light, 1.0f - 0.42f * Band(height, 0.42f, 0.3f) - 0.22f * Band(height, -0.6f, 0.35f)};
}

Color Mirror(Vector2 normal) {
    const float sky = SmoothStep(InverseLerp(-0.35f, 0.25f, normal.y));
    // The sum is constant along slanted lines, which makes the streaks diagonal.
    const float streaks =
        Band(normal.x + normal.y * 0.8f, -0.3f, 0.14f) + 0.6f * Band(normal.x + normal.y * 0.8f, 0.55f, 0.1f);
    return Lerp(Color{0.62f, 0.3f, 0.6f}, Color{}, sky)
        .WithAlpha(1.0f - 0.36f * streaks - 0.2f * Band(normal.y, 0.4f, 0.3f));
}

Color Pearl(Vector2 normal) {
    // The phase grows with the squared distance from the middle, giving rings that the second term
    // shifts vertically. The channels are offset against each other, so the rings are coloured,
    // each channel between 0.6 and 1.
    const float phase = glm::dot(normal, normal) * 5.0f + normal.y * 2.0f;
    const auto channel = [phase](float shift) { return 0.8f + 0.2f * std::cos(phase + shift); };
    return {channel(0.0f), channel(2.1f), channel(4.2f), 0.86f + 0.14f * std::cos(phase)};
}

} // namespace

Image PaintMatcap(std::string_view name) {
    const auto shade = name == "chrome" ? Chrome : name == "mirror" ? Mirror : name == "pearl" ? Pearl : nullptr;
    if (!shade) {
        throw std::invalid_argument("There is no matcap named " + std::string(name) + ".");
    }
    Image ball({Side, Side});
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Adding 0.5 samples pixel centres: x = 0 gives 0.5 / 32 - 1, about -0.98, and x = 63
            // gives about 0.98. The corners outside the ball are painted as well.
            ball.At(x, y) = ToPixel(shade((Vector2(x, y) + 0.5f) * (2.0f / Side) - 1.0f));
        }
    }
    return ball;
}

} // namespace vellora
