/*
 * Blends shapes into the image pixel by pixel. `Block`, `Stroke` and `Letter` hand `Cover` a
 * rectangle and a function that tells how much of a pixel the shape covers, and `Cover` clips,
 * samples and blends. Later shapes lie over earlier ones.
 */
#include "presentation/scenery/paint/Poster.h"

#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Utf8.h"

#include <cmath>

namespace vellora {

using namespace engine;

template <typename Function>
void Poster::Cover(Vector2 min, Vector2 max, Color color, const Function& coverageAt) {
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(min)), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(max)), glm::ivec2(image.Width(), image.Height()));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const float coverage = Clamp01(coverageAt(Vector2(x, y) + 0.5f)) * color.A;
            Pixel& pixel = image.At(x, y);
            const Vector4 under = Vector4(pixel.R, pixel.G, pixel.B, pixel.A) / 255.0f;
            // The colour is weighted by its share of the resulting alpha: an opaque colour at half
            // coverage on a fully transparent pixel gives alpha 0.5 and a share of 1, so the
            // hidden colour doesn't seep in. The test for coverage also keeps out 0 / 0.
            if (const float alpha = Lerp(under.w, 1, coverage); coverage > 0) {
                pixel = ToPixel(Lerp(Color{under.x, under.y, under.z}, color, coverage / alpha).WithAlpha(alpha));
            }
        }
    }
}

void Poster::Block(Vector2 min, Vector2 max, Color color, float slant) {
    Cover({min.x + std::min(slant, 0.0f), min.y}, {max.x + std::max(slant, 0.0f), max.y}, color, [&](Vector2 point) {
        const float x = point.x - slant * InverseLerp(min.y, max.y, point.y);
        // The distance to the nearest edge plus a half: 0.5 on the edge itself, 1 half a pixel
        // inside.
        return std::min({x - min.x, max.x - x, point.y - min.y, max.y - point.y}) + 0.5f;
    });
}

void Poster::Stroke(Vector2 from, Vector2 to, float radius, Color color) {
    const Vector2 along = to - from;
    Cover(glm::min(from, to) - radius - 1.0f, glm::max(from, to) + radius + 1.0f, color, [&](Vector2 point) {
        // The small addend avoids 0 / 0 when both ends coincide; the share is then 0.
        const float share = glm::dot(point - from, along) / (glm::dot(along, along) + 1e-4f);
        return radius + 0.5f - glm::distance(point, Lerp(from, to, share));
    });
}

void Poster::Letter(Font& font, std::string_view text, Vector2 center, float height, float maxWidth, Color color) {
    constexpr float Tracking = 0.02f;
    const std::u32string characters = DecodeUtf8(text);
    // Pen positions in ems, one more than there are characters: the last is the whole width.
    std::vector<float> pens{0};
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const float kerning =
            index + 1 < characters.size() ? font.Kerning(characters[index], characters[index + 1]) : 0;
        pens.push_back(pens.back() + font.GlyphOf(characters[index]).Advance + kerning + Tracking);
    }
    // The lower bound of 0.1 keeps empty text from dividing by zero.
    const float em = std::min(height / font.CapHeight(), maxWidth / std::max(pens.back(), 0.1f));
    const Vector2 origin = center - Vector2(pens.back(), font.CapHeight()) * (em / 2);
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const GlyphBitmap glyph = font.Rasterize(font.GlyphOf(characters[index]).Index, em, 0);
        // The pen is rounded to whole pixels, so that pixel centres fall inside the glyph's
        // texels. Its rows are stored from the top down, hence the flip below.
        const Vector2 corner =
            glm::round(origin + Vector2(pens[index] * em, 0)) + Vector2(glyph.Left, glyph.Top - glyph.Height);
        Cover(corner, corner + Vector2(glyph.Width, glyph.Height), color, [&](Vector2 point) {
            const glm::ivec2 at(point - corner);
            const auto row = static_cast<std::size_t>(glyph.Height - 1 - at.y);
            const std::size_t texel = row * static_cast<std::size_t>(glyph.Width) + static_cast<std::size_t>(at.x);
            return glyph.Coverage[texel] / 255.0f;
        });
    }
}

} // namespace vellora
