#pragma once

#include "engine/widgets/draw/BoxStyle.h"
#include "engine/widgets/draw/PaintList.h"

namespace vellora::engine {

class Font;
class GlyphAtlas;

/// Turns shapes in a widget's own units into quads in screen pixels: a box, its border and its halo are one quad, whose
/// pixels find how much of each covers them from their distance to the box's edge, smoothed over a pixel.
class Painter {
public:
    struct State {
        Affine2 ToScreen;
        /// Pixels for each canvas unit: the scale at which glyphs are made, whatever an animation adds.
        float CanvasScale = 1.0f;
        float Opacity = 1.0f;
        /// In screen pixels.
        Rect Clip;
    };

    Painter(PaintList& target, GlyphAtlas& glyphs) : list(target), atlas(glyphs) {}

    void FillBox(const Rect& rect, const BoxStyle& style);
    /// The whole picture spans `pictureRect`, and what lies inside `rect` is shown.
    void FillPicture(const Rect& rect, const BoxStyle& style, std::shared_ptr<const Texture> picture,
                     const Rect& pictureRect);
    /// A band inside `radius`. Angles are degrees clockwise from the top.
    void FillArc(Vector2 center, float radius, float thickness, float start, float sweep, Color from, Color to);
    /// `size` is the em.
    void DrawGlyph(Font& font, std::uint32_t glyph, Vector2 pen, float size, Color tint);

    State Current;

private:
    float PixelWidth() const;
    Rect SnapToPixels(const Rect& rect) const;
    void PaintBox(const Rect& rect, const BoxStyle& style, const Rect* pictureRect);

    void SelectShapeBatch(const Rect& rect);
    void SelectBatch(PaintList::Source source, std::shared_ptr<const Texture> picture = nullptr);
    Color Faded(Color color) const;
    std::uint32_t NextVertex() const { return static_cast<std::uint32_t>(list.Vertices.size()); }
    void AddVertex(const PaintList::Vertex& vertex);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    PaintList& list;
    GlyphAtlas& atlas;
};

} // namespace vellora::engine
