#pragma once

#include "engine/render/Renderable.h"
#include "engine/render/meshes/Mesh.h"

namespace vellora::engine {

/// Draws a mesh at its object, submesh i with material i. Without a mesh or a material it draws nothing.
class MeshRenderer : public Renderable {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> shape, std::shared_ptr<const Material> material)
        : Materials{std::move(material)}, mesh(std::move(shape)) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> value) { mesh = std::move(value); }

    /// The first of `Materials`, or null.
    std::shared_ptr<const Material> GetMaterial() const { return Materials.empty() ? nullptr : Materials.front(); }
    /// Makes it the only one.
    void SetMaterial(std::shared_ptr<const Material> material) { Materials = {std::move(material)}; }

    /// From that many metres between the camera and the bounds on, draws `coarser`, or nothing when that is null.
    /// Add the levels from near to far.
    MeshRenderer& AddLod(float fromDistance, std::shared_ptr<const Mesh> coarser);

    Bounds GetBounds() const override;
    void Collect(const View& view, DrawList& draws) override;

    std::vector<std::shared_ptr<const Material>> Materials;

protected:
    /// Adds `item` once for each material, with the mesh that suits the view.
    void AddDraws(const View& view, DrawItem item, DrawList& draws) const;

private:
    struct Lod {
        float FromDistance;
        std::shared_ptr<const Mesh> Shape;
    };

    const Mesh* MeshFor(const View& view) const;

    std::shared_ptr<const Mesh> mesh;
    std::vector<Lod> lods;
};

} // namespace vellora::engine
