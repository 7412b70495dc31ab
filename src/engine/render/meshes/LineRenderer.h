#pragma once

#include "engine/render/Renderable.h"
#include "engine/render/meshes/Mesh.h"

namespace vellora::engine {

/// A ribbon through points in world space that turns its face to the camera. U runs from 0 to 1 along it.
class LineRenderer : public Renderable {
public:
    explicit LineRenderer(std::shared_ptr<const Material> material) : Surface(std::move(material)) {}

    Bounds GetBounds() const override;
    void Collect(const View& view, DrawList& draws) override;

    std::shared_ptr<const Material> Surface;
    std::vector<Vector3> Points;
    /// In metres.
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor;
    Color EndColor;

private:
    void BuildRibbon(Vector3 eye, MeshData& ribbon) const;

    Mesh mesh;
};

} // namespace vellora::engine
