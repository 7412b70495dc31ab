#pragma once

#include "engine/render/meshes/MeshRenderer.h"
#include "presentation/scenery/terrain/AdaptiveTerrain.h"

namespace vellora {

/// Draws one of the two regions of a terrain, triangulated afresh for each view.
class TerrainRenderer : public engine::MeshRenderer {
public:
    enum class Region { Piste, Valley };

    /// A terrain with its triangles for the latest view, which the renderers of its regions share.
    class Surface {
    public:
        explicit Surface(const Landscape& landscape);

        /// The region's triangles for the view.
        engine::DrawItem Draw(const engine::View& view, Region region);

    private:
        AdaptiveTerrain terrain;
        TerrainMesh mesh;
        engine::VertexBuffer buffer;
        int pisteCount = 0;
        std::pair<engine::Matrix4, float> shownView{engine::Matrix4(0), 0.0f};
    };

    TerrainRenderer(std::shared_ptr<Surface> surface, Region region) : surface(std::move(surface)), region(region) {}

    engine::Bounds GetBounds() const override { return engine::Bounds::Everywhere(); }
    void Collect(const engine::View& view, engine::DrawList& draws) override;

private:
    std::shared_ptr<Surface> surface;
    Region region;
};

} // namespace vellora
