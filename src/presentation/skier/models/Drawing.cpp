/*
 * Paints marks into a texture that stores amounts of ink instead of colours, and can mix that
 * texture with four colours. A mark is given in a drawing's units, which a panel converts to the
 * texture's and back. The distance from a texel to the mark's outline becomes a coverage, with
 * which the ink is laid over what is there, so the order of painting matters. Number fields are
 * recorded, not painted.
 */
#include "presentation/skier/models/Drawing.h"

#include <cmath>
#include <limits>

namespace vellora {
namespace {

using namespace engine;

Vector2 Remap(Vector2 point, Vector4 from, Vector4 to) {
    const Vector2 share = (point - Vector2(from)) / (Vector2(from.z, from.w) - Vector2(from));
    return glm::mix(Vector2(to), Vector2(to.z, to.w), share);
}

/// Negative inside a filled mark.
float DistanceTo(const Mark& mark, Vector2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // A polygon starts from its last point, which closes it. A line starts from its first, which
    // makes an empty edge; the tiny floor in the division below is for such edges.
    Vector2 from = mark.Filled ? mark.Points.back() : mark.Points.front();
    for (const Vector2 to : mark.Points) {
        const Vector2 edge = to - from;
        const Vector2 offset = point - from;
        const Vector2 gap = offset - edge * Clamp01(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-12f));
        nearest = std::min(nearest, glm::dot(gap, gap));
        if ((from.y > point.y) != (to.y > point.y) && offset.x < offset.y * edge.x / edge.y) {
            inside = !inside;
        }
        from = to;
    }
    return (inside && mark.Filled ? -std::sqrt(nearest) : std::sqrt(nearest)) - mark.Radius;
}

void Cover(Pixel& pixel, Ink ink, float coverage) {
    const auto mix = [coverage](std::uint8_t& channel, bool full) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here
        channel = static_cast<std::uint8_t>(Lerp(channel, full ? 255.0f : 0.0f, coverage) + 0.5f);
    };
    // An ink restores full light, while a shade lowers the light and leaves the ink below it
    // alone.
    mix(pixel.A, ink != Ink::Shade);
    if (ink != Ink::Shade) {
        mix(pixel.R, ink == Ink::Accent1);
        mix(pixel.G, ink == Ink::Accent2);
        mix(pixel.B, ink == Ink::Accent3);
    }
}

} // namespace

Vector2 Panel::ToTexture(Vector2 point) const {
    return Remap(point, Area, Texture);
}

Vector2 Panel::FromTexture(Vector2 uv) const {
    return Remap(uv, Texture, Area);
}

void Drawing::Paint(const Mark& mark, const Panel& panel) {
    Vector2 low = mark.Points.at(0);
    Vector2 high = low;
    for (const Vector2 point : mark.Points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    if (mark.IsNumberField) {
        const Vector2 span = glm::max(high - low, Vector2(1e-6f));
        numberFields.push_back({Vector4(panel.ToTexture(low), panel.ToTexture(high)), span.x / span.y, mark.Opacity});
        return;
    }
    const Vector2 size(mask.Width(), mask.Height());
    const Vector2 texel = panel.FromTexture(1.0f / size) - panel.FromTexture(Vector2(0.0f));
    // At least 1.3 texels, so that sharp marks get soft steps and the division below is not by
    // zero.
    const float fade = mark.Blur + 1.3f * std::max(texel.x, texel.y);
    const auto texelAt = [&](Vector2 point) {
        // Clamped to the panel, or a mark near its edge would spill into a neighbouring panel.
        const Vector2 onPanel = glm::clamp(point, Vector2(panel.Area), Vector2(panel.Area.z, panel.Area.w));
        return glm::ivec2(glm::round(panel.ToTexture(onPanel) * size));
    };
    const glm::ivec2 first = texelAt(low - mark.Radius - fade);
    const glm::ivec2 end = texelAt(high + mark.Radius + fade);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x;) {
            const float distance = DistanceTo(mark, panel.FromTexture((Vector2(x, y) + 0.5f) / size));
            const float coverage = SmoothStep(0.5f - distance / fade) * mark.Opacity;
            // Far from the outline the next texels are known to be covered alike.
            const int alike = std::max(static_cast<int>((std::abs(distance) - fade / 2.0f) / texel.x), 1);
            // The distance changes by at most a texel's width per step: 0.1 from the outline, with
            // a fade of 0.02 and texels of 0.001, some 90 are filled at once. This loop moves `x`
            // on for the outer one.
            for (const int stop = std::min(x + alike, end.x); x < stop; ++x) {
                if (coverage > 0.0f) {
                    Cover(mask.At(x, y), mark.Ink, coverage);
                }
            }
        }
    }
}

Image Drawing::Coloured(const std::array<Color, 4>& inks) const {
    Image picture = mask;
    for (Pixel& pixel : picture.Pixels()) {
        const Vector3 accents = Vector3(pixel.R, pixel.G, pixel.B) / 255.0f;
        const float shares[] = {1.0f - accents.x - accents.y - accents.z, accents.x, accents.y, accents.z};
        Vector4 sum(0.0f);
        for (std::size_t ink = 0; ink < inks.size(); ++ink) {
            sum += Vector4(inks[ink].R, inks[ink].G, inks[ink].B, 1.0f) * (shares[ink] * inks[ink].A);
        }
        // Dividing by the summed opacity keeps a transparent ink from tinting the result: an
        // opaque accent that covers half of a clear base keeps its own colour at half opacity. The
        // floor is for texels whose inks are all clear.
        const Vector3 lit = Vector3(sum) / std::max(sum.w, 1e-4f) * (pixel.A / 255.0f);
        pixel = ToPixel({lit.x, lit.y, lit.z, sum.w});
    }
    return picture;
}

} // namespace vellora
