/*
 * Turns a frame's widgets into draw calls. The widgets paint through a Painter into one shared
 * PaintList, whose vertices and indices are uploaded together, and each batch then draws its own
 * stretch of the indices with the material and clip it names. The list, the atlas and the buffer
 * are members used again on each call, so painting must be finished before the upload, and the
 * upload before the first batch is drawn.
 */
#include "engine/widgets/draw/WidgetRenderer.h"

#include "engine/render/gpu/Graphics.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/draw/Painter.h"

namespace vellora::engine {
namespace {

constexpr PropertyId MainTexture("_MainTex");
constexpr PropertyId ScreenSize("_ScreenSize");

// Each row ties a shader input to a field of the vertex. The offsets follow the struct by
// themselves, but the component counts and types do not, so a field that changes its type needs
// its row changed too. Border and Halo are four bytes each, which the shader reads as values from
// 0 to 1.
VertexLayout WidgetVertexLayout() {
    using Vertex = PaintList::Vertex;
    return {sizeof(Vertex),
            {{0, 2, offsetof(Vertex, Position)},
             {1, 2, offsetof(Vertex, Uv)},
             {2, 4, offsetof(Vertex, Tint)},
             {3, 2, offsetof(Vertex, Local)},
             {4, 3, offsetof(Vertex, Shape)},
             {5, 2, offsetof(Vertex, Edges)},
             {6, 4, offsetof(Vertex, Border), AttributeType::NormalizedByte},
             {7, 4, offsetof(Vertex, Halo), AttributeType::NormalizedByte}}};
}

// Rounds the two corners and not the size, so clips that share an edge still share it in pixels.
// From 10.4 to 20.6 becomes 10 to 21, a width of 11, where rounding the width of 10.2 would give
// 10. A rectangle turned inside out gets size 0.
PixelRect ToPixels(const Rect& rect) {
    const glm::ivec2 min(glm::round(rect.Min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(rect.Max)) - min, 0);
    return {min.x, min.y, size.x, size.y};
}

} // namespace

// Glyph batches read the one atlas, so its texture is set once here, while the picture material
// gets its texture batch by batch.
WidgetRenderer::WidgetRenderer() : vertices(WidgetVertexLayout()) {
    glyphs.SetTexture(MainTexture, atlas.GetTexture());
}

void WidgetRenderer::Draw(const WidgetSystem& widgets, Graphics& graphics) {
    list.Clear();
    atlas.BeginFrame();
    Painter painter(list, atlas);
    widgets.Paint(painter);
    Upload();

    for (Material* material : {&plain, &glyphs, &pictures}) {
        material->SetVector(ScreenSize, widgets.ScreenSize());
    }
    // A batch stores only where it starts; it ends where the next one starts, or at the end of the
    // indices for the last. With starts 0, 6 and 18 and 24 indices in all, the counts are 6, 12
    // and 6.
    for (std::size_t index = 0; index < list.Batches.size(); ++index) {
        const bool isLast = index + 1 == list.Batches.size();
        DrawBatch(graphics, list.Batches[index],
                  isLast ? static_cast<int>(list.Indices.size()) : list.Batches[index + 1].FirstIndex);
    }
    // Lifts the last batch's clip, which would otherwise also cut whatever is drawn next.
    graphics.SetScissor(std::nullopt);
}

void WidgetRenderer::Upload() {
    vertices.SetVertices(list.Vertices);
    vertices.SetIndices(list.Indices);
}

void WidgetRenderer::DrawBatch(Graphics& graphics, const PaintList::Batch& batch, int endIndex) {
    if (endIndex == batch.FirstIndex) {
        return;
    }
    pictures.SetTexture(MainTexture, batch.Picture);
    const Material& material = batch.Reads == PaintList::Source::Picture ? pictures
                               : batch.Reads == PaintList::Source::Atlas ? glyphs
                                                                         : plain;
    graphics.SetScissor(ToPixels(batch.Clip));
    graphics.Draw(vertices, material, {.First = batch.FirstIndex, .Count = endIndex - batch.FirstIndex});
}

} // namespace vellora::engine
