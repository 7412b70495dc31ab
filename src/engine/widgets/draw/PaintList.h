#pragma once

#include "engine/render/Image.h"
#include "engine/widgets/Geometry.h"

#include <memory>

namespace vellora::engine {

class Texture;

/// One frame of widgets as triangles in screen pixels, in as few batches as their order allows.
struct PaintList {
    struct Vertex {
        Vector2 Position;
        Vector2 Uv;
        Pixel Tint;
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
