#pragma once

#include "engine/render/Image.h"
#include "engine/widgets/Geometry.h"

#include <memory>

namespace vellora::engine {

class Texture;

/// One frame of widgets as triangles in screen pixels, in as few batches as their order allows.
struct PaintList {
    /// A shape's pixels work out how much of them it covers from their distance to its edge, which needs only what
    /// is handed over here: a rounded box is one quad however large its corners, border and halo.
    struct Vertex {
        Vector2 Position;
        Vector2 Uv;
        /// The fill. Not rounded to bytes, so that a gradient carries on past the box into its halo.
        Color Tint;
        /// From the shape's centre, in pixels before any slant.
        Vector2 Local{0.0f};
        /// Half the shape's size and its corners' radius, in pixels; a glyph lies well inside.
        Vector3 Shape{1e6f, 1e6f, 0.0f};
        /// The border's width in pixels, and one over the halo's width in pixels or 0 without one.
        Vector2 Edges{0.0f};
        Pixel Border{0, 0, 0, 0};
        Pixel Halo{0, 0, 0, 0};
    };

    /// What the tint is multiplied by. Reading no texture is much the cheapest for a software renderer.
    enum class Source { Nothing, Atlas, Picture };

    struct Batch {
        Source Reads = Source::Atlas;
        std::shared_ptr<const Texture> Picture;
        Rect Clip;
        /// A batch ends where the next begins.
        int FirstIndex = 0;
    };

    void Clear() {
        Vertices.clear();
        Indices.clear();
        Batches.clear();
    }

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Batch> Batches;
};

} // namespace vellora::engine
