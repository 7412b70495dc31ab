#include "engine/render/meshes/LineRenderer.h"

namespace vellora::engine {

Bounds LineRenderer::GetBounds() const {
    Bounds bounds;
    for (const Vector3 point : Points) {
        bounds.Include(Bounds::Around(point, Vector3(std::max(StartWidth, EndWidth))));
    }
    return bounds;
}

void LineRenderer::Collect(const View& view, DrawList& draws) {
    if (Surface && Points.size() > 1) {
        mesh.Edit([&](MeshData& ribbon) { BuildRibbon(view.Position, ribbon); });
        draws.push_back({&mesh.Buffer(), Surface.get(), {.Properties = &Properties}});
    }
}

void LineRenderer::BuildRibbon(Vector3 eye, MeshData& ribbon) const {
    ribbon = {};
    const auto last = static_cast<std::uint32_t>(Points.size() - 1);
    for (std::uint32_t index = 0; index <= last; ++index) {
        const float along = static_cast<float>(index) / static_cast<float>(last);
        const Vector3 point = Points[index];
        const Vector3 tangent = Points[std::min(index + 1, last)] - Points[std::max(index, 1U) - 1];
        const Vector3 side = Normalized(glm::cross(point - eye, tangent)) * (Lerp(StartWidth, EndWidth, along) / 2);
        ribbon.Positions.insert(ribbon.Positions.end(), {point - side, point + side});
        ribbon.Uvs.insert(ribbon.Uvs.end(), {{along, 0.0f}, {along, 1.0f}});
        ribbon.Colors.insert(ribbon.Colors.end(), 2, Lerp(StartColor, EndColor, along));
        if (const std::uint32_t first = 2 * index; index < last) {
            ribbon.Indices.insert(ribbon.Indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
        }
    }
}

} // namespace vellora::engine
