#pragma once

#include "engine/render/meshes/MeshRenderer.h"
#include "presentation/scenery/terrain/AdaptiveTerrain.h"

#include <memory>

namespace vellora {

/// Draws one of the two regions of a terrain, triangulated afresh for each view.
class TerrainRenderer : public engine::MeshRenderer {
public:
    enum class Region { Piste, Valley };

    /// A terrain with its triangles for the latest view, which the renderers of its regions share.
    class Surface {
    public:
        explicit Surface(const Landscape& landscape);
        ~Surface();
        Surface(const Surface&) = delete;
        Surface& operator=(const Surface&) = delete;

        /// Starts on the triangles for a view that is about to be drawn, on a thread of its own, while the frame is
        /// being prepared.
        void Foresee(const engine::View& view);
        /// The region's triangles for the view.
        engine::DrawItem Draw(const engine::View& view, Region region);

    private:
        using ViewKey = std::pair<engine::Matrix4, float>;
        class Ahead;

        AdaptiveTerrain terrain;
        TerrainMesh mesh;
        engine::VertexBuffer buffer;
        int pisteCount = 0;
        ViewKey shownView{engine::Matrix4(0), 0.0f};
        /// Last, so that its thread ends before the terrain goes.
        std::unique_ptr<Ahead> ahead;
    };

    TerrainRenderer(std::shared_ptr<Surface> surface, Region region) : surface(std::move(surface)), region(region) {}

    engine::Bounds GetBounds() const override { return engine::Bounds::Everywhere(); }
    void Collect(const engine::View& view, engine::DrawList& draws) override;

private:
    void OnEnable() override;

    std::shared_ptr<Surface> surface;
    Region region;
};

} // namespace vellora
