#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Renderable.h"
#include "engine/render/meshes/Mesh.h"

namespace vellora::engine {

/// A ribbon through points that turns its face to the camera. U, the width and the colour run from 0 to 1 over its
/// length.
class LineRenderer : public Renderable {
public:
    explicit LineRenderer(std::shared_ptr<const Material> material) : Surface(std::move(material)) {
        CastsShadow = false;
    }

    Bounds GetBounds() const override;
    void Collect(const View& view, DrawList& draws) override;

    std::shared_ptr<const Material> Surface;
    std::vector<Vector3> Points;
    /// Otherwise the points move with the object.
    bool UseWorldSpace = true;
    /// In metres.
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Gradient ColorGradient;

private:
    Vector3 WorldPoint(std::size_t index) const;
    void BuildRibbon(Vector3 eye, MeshData& ribbon) const;

    Mesh mesh;
};

} // namespace vellora::engine
