/*
 * Owns what drawing the widgets needs from frame to frame: the paint list, the glyph atlas, the
 * vertex buffer and one material for each source a batch can read.
 */
#pragma once

#include "engine/render/gpu/Material.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/gpu/VertexBuffer.h"
#include "engine/widgets/draw/GlyphAtlas.h"
#include "engine/widgets/draw/PaintList.h"

namespace vellora::engine {

class Graphics;
class WidgetSystem;

/// Draws the widgets over whatever the current target shows, from one vertex buffer.
class WidgetRenderer {
public:
    WidgetRenderer();

    void Draw(const WidgetSystem& widgets, Graphics& graphics);

private:
    void Upload();
    // `endIndex` is one past the batch's last index.
    void DrawBatch(Graphics& graphics, const PaintList::Batch& batch, int endIndex);

    // Emptied and filled again by each Draw.
    PaintList list;
    GlyphAtlas atlas;
    VertexBuffer vertices;
    // Premultiplied blending expects colours already multiplied by their alpha.
    Material plain{"Widgets", RenderState::Overlay(BlendMode::Premultiplied)};
    Material glyphs{"Widgets ATLAS", RenderState::Overlay(BlendMode::Premultiplied)};
    Material pictures{"Widgets PICTURE", RenderState::Overlay(BlendMode::Premultiplied)};
};

} // namespace vellora::engine
