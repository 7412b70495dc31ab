/*
 * Draws a line as a flat strip of quads, rebuilt for each view because its sides depend on where
 * the eye is. `Collect` has `BuildRibbon` fill the mesh and then queues a draw that points to the
 * mesh's buffer, so the next `Collect` overwrites what an earlier draw refers to.
 */
#include "engine/render/meshes/LineRenderer.h"

#include "engine/scene/Transform.h"

namespace vellora::engine {

Bounds LineRenderer::GetBounds() const {
    Bounds bounds;
    for (std::size_t index = 0; index < Points.size(); ++index) {
        // The strip can turn any way, so the larger width counts on all three axes.
        bounds.Include(Bounds::Around(WorldPoint(index), Vector3(std::max(StartWidth, EndWidth))));
    }
    return bounds;
}

void LineRenderer::Collect(const View& view, DrawList& draws) {
    // `BuildRibbon` relies on there being at least two points.
    if (Surface && Points.size() > 1) {
        mesh.Edit([&](MeshData& ribbon) { BuildRibbon(view.Position, ribbon); });
        draws.push_back({&mesh.Buffer(), Surface.get(), {.Properties = &Properties}});
    }
}

Vector3 LineRenderer::WorldPoint(std::size_t index) const {
    return UseWorldSpace ? Points[index] : GetTransform().TransformPoint(Points[index]);
}

void LineRenderer::BuildRibbon(Vector3 eye, MeshData& ribbon) const {
    ribbon = {};
    const auto last = static_cast<std::uint32_t>(Points.size() - 1);
    float length = 0.0f;
    for (std::uint32_t index = 0; index < last; ++index) {
        length += glm::distance(WorldPoint(index), WorldPoint(index + 1));
    }
    float run = 0.0f;
    for (std::uint32_t index = 0; index <= last; ++index) {
        const Vector3 point = WorldPoint(index);
        // At the first point this is the point itself, so `run` starts at 0. Segments of 1 and 3
        // metres give `along` 0, 0.25 and 1.
        const Vector3 before = WorldPoint(std::max(index, 1U) - 1);
        run += glm::distance(before, point);
        const float along = InverseLerp(0.0f, length, run);
        // Runs from the previous to the next point, which shares a bend between both segments; at
        // the ends it follows the only one.
        const Vector3 tangent = WorldPoint(std::min(index + 1, last)) - before;
        const Vector3 side = Normalized(glm::cross(point - eye, tangent)) * (Lerp(StartWidth, EndWidth, along) / 2);
        ribbon.Positions.insert(ribbon.Positions.end(), {point - side, point + side});
        ribbon.Uvs.insert(ribbon.Uvs.end(), {{along, 0.0f}, {along, 1.0f}});
        ribbon.Colors.insert(ribbon.Colors.end(), 2, ColorGradient.Evaluate(along));
        // Each point adds two vertices, so a quad joins pair `first` to the next, and the last
        // point starts none.
        if (const std::uint32_t first = 2 * index; index < last) {
            ribbon.Indices.insert(ribbon.Indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
        }
    }
}

} // namespace vellora::engine
