#include "engine/widgets/draw/Painter.h"

#include "engine/widgets/draw/GlyphAtlas.h"

namespace vellora::engine {
namespace {

const Vector2 SolidUv(GlyphAtlas::SolidSide / 2.0f / GlyphAtlas::Side);
/// From this many pixels on, a shape saves more by reading no texture than a batch of its own costs.
constexpr float LargeShapeArea = 160.0f * 160.0f;

/// Enough straight pieces for an arc to stay within a quarter of a pixel of the circle, which the fringe hides; each
/// piece more is a triangle more for every band along the edge.
int SegmentsFor(float radiusInPixels, float radians) {
    return std::max(1, static_cast<int>(std::ceil(std::abs(radians) * std::sqrt(radiusInPixels / 2.0f))));
}

Color FillAt(const BoxStyle& style, const Rect& bounds, Vector2 point) {
    if (!style.FadeTo) {
        return style.Fill;
    }
    const Vector2 share = (point - bounds.Min) / bounds.Size();
    return Lerp(style.Fill, *style.FadeTo, style.FadesSideways ? share.x : 1.0f - share.y);
}

bool HasFill(const BoxStyle& style) {
    return style.Fill.A > 0.0f || (style.FadeTo && style.FadeTo->A > 0.0f);
}

} // namespace

Vector2 Painter::Outline::Point(int index, float inset) const {
    const int corner = index / CornerPoints;
    const Vector2 side(corner == 0 || corner == 3 ? 1.0f : -1.0f, corner < 2 ? 1.0f : -1.0f);
    const Vector2 half = glm::max(Bounds.Size() * 0.5f - inset, 0.0f);
    Vector2 offset = side * half;
    if (CornerPoints > 1) {
        const float radius = std::max(Radius - inset, 0.0f);
        const float turn = static_cast<float>(index % CornerPoints) / static_cast<float>(CornerPoints - 1);
        const float angle = (static_cast<float>(corner) + turn) * Pi / 2.0f;
        offset += (Vector2(std::cos(angle), std::sin(angle)) - side) * radius;
    }
    return Bounds.Center() + offset + Vector2(offset.y * Slant, 0.0f);
}

void Painter::FillBox(const Rect& rect, const BoxStyle& style) {
    if (rect.IsEmpty() || (!HasFill(style) && style.BorderWidth <= 0.0f && style.HaloWidth <= 0.0f)) {
        return;
    }
    const Outline outline = MakeOutline(rect, style);
    SelectShapeBatch(rect);
    PaintHalo(outline, style);
    PaintFill(outline, style, nullptr);
    PaintBorder(outline, style);
}

void Painter::FillPicture(const Rect& rect, const BoxStyle& style, std::shared_ptr<const Texture> picture,
                          const Rect& pictureRect) {
    if (rect.IsEmpty()) {
        return;
    }
    const Outline outline = MakeOutline(rect, style);
    SelectBatch(PaintList::Source::Picture, std::move(picture));
    PaintFill(outline, style, &pictureRect);
    SelectBatch(PaintList::Source::Atlas);
    PaintHalo(outline, style);
    PaintBorder(outline, style);
}

void Painter::FillArc(Vector2 center, float radius, float thickness, float start, float sweep, Color from, Color to) {
    if (sweep == 0.0f || radius <= 0.0f) {
        return;
    }
    SelectBatch(PaintList::Source::Atlas);
    const float fringe = PixelWidth() / 2.0f;
    const float inner = radius - thickness;
    const float radii[] = {inner - fringe, inner + fringe, radius - fringe, radius + fringe};
    const int segments = SegmentsFor(radius / PixelWidth(), Radians(sweep));
    const float endFringe = std::copysign(PixelWidth() / radius, sweep);
    // One rib of four points for each step, and a transparent one beyond each end.
    for (int rib = -1; rib <= segments + 1; ++rib) {
        const int step = std::clamp(rib, 0, segments);
        const float share = static_cast<float>(step) / static_cast<float>(segments);
        const float angle = Radians(start + sweep * share) + static_cast<float>(rib - step) * endFringe;
        const Color color = Lerp(from, to, share);
        for (std::uint32_t point = 0; point < 4; ++point) {
            const bool solid = rib == step && (point == 1 || point == 2);
            const std::uint32_t vertex = NextVertex();
            const Vector2 position = center + Vector2(std::sin(angle), std::cos(angle)) * radii[point];
            AddVertex(Current.ToScreen.Apply(position), SolidUv, solid ? color : color.WithAlpha(0.0f));
            if (rib >= 0 && point > 0) {
                AddQuad(vertex, vertex - 1, vertex - 5, vertex - 4);
            }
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
        AddVertex(fromGlyph.Apply(Vector2(entry.Left, entry.Top) + Vector2(texel.x, -texel.y)),
                  (Vector2(entry.X, entry.Y) + texel) / static_cast<float>(GlyphAtlas::Side), tint);
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

float Painter::PixelWidth() const {
    const Vector2 scale = Current.ToScreen.Scale();
    return 1.0f / std::max({scale.x, scale.y, 1e-3f});
}

Painter::Outline Painter::MakeOutline(const Rect& rect, const BoxStyle& style) const {
    const Rect bounds = SnapToPixels(rect);
    const float radius = std::min({style.Radius, bounds.Size().x / 2.0f, bounds.Size().y / 2.0f});
    const int cornerPoints = radius > 0.0f ? SegmentsFor(radius / PixelWidth(), Pi / 2.0f) + 1 : 1;
    return {bounds, radius, style.Slant, cornerPoints};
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

void Painter::PaintHalo(const Outline& outline, const BoxStyle& style) {
    if (style.HaloWidth <= 0.0f) {
        return;
    }
    std::uint32_t inner = AddContour(outline, PixelWidth() / 2.0f, style.Halo.WithAlpha(0.0f));
    for (const float share : {0.0f, 0.25f, 0.55f, 1.0f}) {
        const float strength = (1.0f - share) * (1.0f - share) * (1.0f - share);
        const std::uint32_t outer =
            AddContour(outline, -share * style.HaloWidth, style.Halo.WithAlpha(style.Halo.A * strength));
        JoinContours(inner, outer, outline.PointCount());
        inner = outer;
    }
}

void Painter::PaintFill(const Outline& outline, const BoxStyle& style, const Rect* pictureRect) {
    if (!HasFill(style)) {
        return;
    }
    const int count = outline.PointCount();
    const std::uint32_t inner = NextVertex();
    for (const float side : {0.5f, -0.5f}) {
        for (int index = 0; index < count; ++index) {
            const Vector2 point = outline.Point(index, side * PixelWidth());
            const Vector2 uv = pictureRect ? (point - pictureRect->Min) / pictureRect->Size() : SolidUv;
            const Color color = FillAt(style, outline.Bounds, point);
            AddVertex(Current.ToScreen.Apply(point), uv, side > 0.0f ? color : color.WithAlpha(0.0f));
        }
    }
    FillContour(inner, count);
    JoinContours(inner, inner + static_cast<std::uint32_t>(count), count);
}

void Painter::PaintBorder(const Outline& outline, const BoxStyle& style) {
    if (style.BorderWidth <= 0.0f) {
        return;
    }
    const float fringe = PixelWidth() / 2.0f;
    const float width = std::max(std::round(style.BorderWidth / PixelWidth()), 1.0f) * PixelWidth();
    const Color clear = style.Border.WithAlpha(0.0f);
    std::uint32_t outer = AddContour(outline, -fringe, clear);
    for (const auto& [inset, color] :
         {std::pair(fringe, style.Border), std::pair(width - fringe, style.Border), std::pair(width + fringe, clear)}) {
        const std::uint32_t inner = AddContour(outline, inset, color);
        JoinContours(inner, outer, outline.PointCount());
        outer = inner;
    }
}

std::uint32_t Painter::AddContour(const Outline& outline, float inset, Color color) {
    const std::uint32_t first = NextVertex();
    for (int index = 0; index < outline.PointCount(); ++index) {
        AddVertex(Current.ToScreen.Apply(outline.Point(index, inset)), SolidUv, color);
    }
    return first;
}

void Painter::JoinContours(std::uint32_t inner, std::uint32_t outer, int count) {
    const auto points = static_cast<std::uint32_t>(count);
    for (std::uint32_t index = 0; index < points; ++index) {
        const std::uint32_t next = (index + 1) % points;
        AddQuad(inner + index, outer + index, outer + next, inner + next);
    }
}

/// In level bands between mirrored points, which a rasteriser walks faster than the slivers of a fan.
void Painter::FillContour(std::uint32_t first, int count) {
    const auto points = static_cast<std::uint32_t>(count);
    const std::uint32_t quarter = points / 4;
    for (std::uint32_t band = 0; band + 1 < 2 * quarter; ++band) {
        const std::uint32_t left = quarter + band;
        const std::uint32_t right = points + quarter - 1 - band;
        AddQuad(first + left, first + left + 1, first + (right - 1) % points, first + right % points);
    }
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

void Painter::AddVertex(Vector2 screen, Vector2 uv, Color color) {
    list.Vertices.push_back({screen, uv, ToPixel(color.WithAlpha(color.A * Current.Opacity))});
}

void Painter::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    list.Indices.insert(list.Indices.end(), {a, b, c, a, c, d});
}

} // namespace vellora::engine
