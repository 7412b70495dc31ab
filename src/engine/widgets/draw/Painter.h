#pragma once

#include "engine/widgets/draw/BoxStyle.h"
#include "engine/widgets/draw/PaintList.h"

namespace vellora::engine {

class Font;
class GlyphAtlas;

/// Turns shapes in a widget's own units into triangles. An edge is smoothed by a fringe one pixel wide that fades out,
/// so the shader only multiplies.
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
    /// A rounded, slanted rectangle and the lines that run parallel to its edge.
    struct Outline {
        Rect Bounds;
        float Radius;
        float Slant;
        int CornerPoints;

        int PointCount() const { return 4 * CornerPoints; }
        /// Anticlockwise from the right side; a negative `inset` lies outside.
        Vector2 Point(int index, float inset) const;
    };

    float PixelWidth() const;
    Outline MakeOutline(const Rect& rect, const BoxStyle& style) const;
    Rect SnapToPixels(const Rect& rect) const;
    void PaintHalo(const Outline& outline, const BoxStyle& style);
    void PaintFill(const Outline& outline, const BoxStyle& style, const Rect* pictureRect);
    void PaintBorder(const Outline& outline, const BoxStyle& style);
    std::uint32_t AddContour(const Outline& outline, float inset, Color color);
    void JoinContours(std::uint32_t inner, std::uint32_t outer, int count);
    void FillContour(std::uint32_t first, int count);

    void SelectShapeBatch(const Rect& rect);
    void SelectBatch(PaintList::Source source, std::shared_ptr<const Texture> picture = nullptr);
    std::uint32_t NextVertex() const { return static_cast<std::uint32_t>(list.Vertices.size()); }
    void AddVertex(Vector2 screen, Vector2 uv, Color color);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    PaintList& list;
    GlyphAtlas& atlas;
};

} // namespace vellora::engine
