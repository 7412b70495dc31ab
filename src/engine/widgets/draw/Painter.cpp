#include "engine/widgets/draw/Painter.h"

#include "engine/widgets/draw/GlyphAtlas.h"

namespace vellora::engine {
namespace {

const Vector2 SolidUv(GlyphAtlas::SolidSide / 2.0f / GlyphAtlas::Side);
/// From this many pixels on, a shape saves more by reading no texture than a batch of its own costs.
constexpr float LargeShapeArea = 160.0f * 160.0f;
constexpr Pixel Clear{0, 0, 0, 0};

/// Enough straight pieces for an arc to stay within a quarter of a pixel of the circle, which the fringe hides.
int SegmentsFor(float radiusInPixels, float radians) {
    return std::max(1, static_cast<int>(std::ceil(std::abs(radians) * std::sqrt(radiusInPixels / 2.0f))));
}

/// Carries on past the box, as the quad that holds it also holds its halo.
Color FillAt(const BoxStyle& style, const Rect& bounds, Vector2 point) {
    if (!style.FadeTo) {
        return style.Fill;
    }
    const Vector2 share = (point - bounds.Min) / bounds.Size();
    const float t = style.FadesSideways ? share.x : 1.0f - share.y;
    const Color& from = style.Fill;
    const Color& to = *style.FadeTo;
    return {glm::mix(from.R, to.R, t), glm::mix(from.G, to.G, t), glm::mix(from.B, to.B, t), glm::mix(from.A, to.A, t)};
}

bool HasFill(const BoxStyle& style) {
    return style.Fill.A > 0.0f || (style.FadeTo && style.FadeTo->A > 0.0f);
}

} // namespace

void Painter::FillBox(const Rect& rect, const BoxStyle& style) {
    if (rect.IsEmpty() || (!HasFill(style) && style.BorderWidth <= 0.0f && style.HaloWidth <= 0.0f)) {
        return;
    }
    SelectShapeBatch(rect);
    PaintBox(rect, style, nullptr);
}

void Painter::FillPicture(const Rect& rect, const BoxStyle& style, std::shared_ptr<const Texture> picture,
                          const Rect& pictureRect) {
    if (rect.IsEmpty()) {
        return;
    }
    SelectBatch(PaintList::Source::Picture, std::move(picture));
    PaintBox(rect, style, &pictureRect);
}

void Painter::FillArc(Vector2 center, float radius, float thickness, float start, float sweep, Color from, Color to) {
    if (sweep == 0.0f || radius <= 0.0f) {
        return;
    }
    SelectBatch(PaintList::Source::Atlas);
    const float pixel = PixelWidth();
    const float middle = std::max(radius - thickness / 2.0f, pixel);
    const float reach = thickness / 2.0f + pixel / 2.0f;
    const int segments = SegmentsFor(radius / pixel, Radians(sweep));
    // Across the band and along its middle, as if it were a straight one.
    const Vector3 shape = Vector3(thickness / 2.0f, std::abs(Radians(sweep)) * middle / 2.0f, 0.0f) / pixel;
    const float endFringe = std::copysign(pixel / 2.0f / middle, sweep);
    const float halfway = Radians(start + sweep / 2.0f);
    // A strip of quads with a rib across the band at each step; the ends reach half a pixel further, for the fringe.
    for (int step = 0; step <= segments; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(segments);
        const float fringe = step == 0 ? -endFringe : step == segments ? endFringe : 0.0f;
        const float angle = Radians(start + sweep * share) + fringe;
        const Vector2 direction(std::sin(angle), std::cos(angle));
        const std::uint32_t rib = NextVertex();
        for (const float across : {-reach, reach}) {
            AddVertex({Current.ToScreen.Apply(center + direction * (middle + across)), SolidUv,
                       Faded(Lerp(from, to, share)), Vector2(across, (angle - halfway) * middle) / pixel, shape});
        }
        if (step > 0) {
            AddQuad(rib - 2, rib - 1, rib + 1, rib);
        }
    }
}

void Painter::DrawGlyph(Font& font, std::uint32_t glyph, Vector2 pen, float size, Color tint) {
    const Affine2& toScreen = Current.ToScreen;
    const Vector2 origin = toScreen.Apply(pen);
    Affine2 fromGlyph{toScreen.X / Current.CanvasScale, toScreen.Y / Current.CanvasScale, origin};
    float shift = 0.0f;
    if (fromGlyph.IsUpright() && glm::length(fromGlyph.Scale() - 1.0f) < 1e-3f) {
        fromGlyph = {.Origin = {std::floor(origin.x), std::round(origin.y)}};
        shift = origin.x - fromGlyph.Origin.x;
    }
    const GlyphAtlas::Entry entry = atlas.Find(font, glyph, size * Current.CanvasScale, shift);
    if (entry.Width == 0) {
        return;
    }
    SelectBatch(PaintList::Source::Atlas);
    const std::uint32_t first = NextVertex();
    // Half a pixel more all round keeps the edge of a scaled glyph soft.
    for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        const Vector2 texel = corner * Vector2(entry.Width + 1, entry.Height + 1) - 0.5f;
        AddVertex({fromGlyph.Apply(Vector2(entry.Left, entry.Top) + Vector2(texel.x, -texel.y)),
                   (Vector2(entry.X, entry.Y) + texel) / static_cast<float>(GlyphAtlas::Side), Faded(tint)});
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

float Painter::PixelWidth() const {
    const Vector2 scale = Current.ToScreen.Scale();
    return 1.0f / std::max({scale.x, scale.y, 1e-3f});
}

/// The size is rounded apart from the position, so that a moving box does not tremble and a circle stays round.
Rect Painter::SnapToPixels(const Rect& rect) const {
    const Affine2& toScreen = Current.ToScreen;
    if (!toScreen.IsUpright()) {
        return rect;
    }
    const Vector2 size = glm::max(glm::round(rect.Size() * toScreen.Scale()), 1.0f);
    const Vector2 min = glm::round(toScreen.Apply(rect.Center()) - size * 0.5f);
    return {toScreen.Unapply(min), toScreen.Unapply(min + size)};
}

/// One quad around the box and its halo, a parallelogram if the box is slanted. Its pixels find their distance to the
/// rounded edge before the slant, so a slanted side is as soft and its border as wide as an upright one's measured
/// across the rows.
void Painter::PaintBox(const Rect& rect, const BoxStyle& style, const Rect* pictureRect) {
    const float pixel = PixelWidth();
    const Rect bounds = SnapToPixels(rect);
    const Vector2 half = bounds.Size() * 0.5f;
    const float radius = std::min({style.Radius, half.x, half.y});
    const bool hasBorder = style.BorderWidth > 0.0f && style.Border.A > 0.0f;
    const bool hasHalo = style.HaloWidth > 0.0f && style.Halo.A > 0.0f;
    const Vector3 shape = Vector3(half, radius) / pixel;
    const Vector2 edges(hasBorder ? std::max(std::round(style.BorderWidth / pixel), 1.0f) : 0.0f,
                        hasHalo ? pixel / style.HaloWidth : 0.0f);
    const Pixel border = hasBorder ? ToPixel(Faded(style.Border)) : Clear;
    const Pixel halo = hasHalo ? ToPixel(Faded(style.Halo)) : Clear;
    const Vector2 reach = half + (hasHalo ? style.HaloWidth : 0.0f) + pixel / 2.0f;
    const bool fills = HasFill(style);
    const std::uint32_t first = NextVertex();
    for (const Vector2 corner : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        const Vector2 offset = corner * reach;
        const Vector2 point = bounds.Center() + offset + Vector2(offset.y * style.Slant, 0.0f);
        const Vector2 uv = pictureRect ? (point - pictureRect->Min) / pictureRect->Size() : SolidUv;
        const Color fill = fills ? Faded(FillAt(style, bounds, point)) : Transparent;
        AddVertex({Current.ToScreen.Apply(point), uv, fill, offset / pixel, shape, edges, border, halo});
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

void Painter::SelectShapeBatch(const Rect& rect) {
    const Vector2 size = rect.Size() * Current.ToScreen.Scale();
    SelectBatch(size.x * size.y >= LargeShapeArea ? PaintList::Source::Nothing : PaintList::Source::Atlas);
}

void Painter::SelectBatch(PaintList::Source source, std::shared_ptr<const Texture> picture) {
    auto& batches = list.Batches;
    const int firstIndex = static_cast<int>(list.Indices.size());
    if (!batches.empty() && batches.back().FirstIndex == firstIndex) {
        batches.pop_back();
    }
    if (batches.empty() || batches.back().Reads != source || batches.back().Picture != picture ||
        batches.back().Clip != Current.Clip) {
        batches.push_back({source, std::move(picture), Current.Clip, firstIndex});
    }
}

Color Painter::Faded(Color color) const {
    return color.WithAlpha(color.A * Current.Opacity);
}

void Painter::AddVertex(const PaintList::Vertex& vertex) {
    list.Vertices.push_back(vertex);
}

void Painter::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    list.Indices.insert(list.Indices.end(), {a, b, c, a, c, d});
}

} // namespace vellora::engine
