#pragma once

#include "engine/physics/TriangleTree.h"
#include "engine/render/meshes/Mesh.h"

namespace vellora::engine {

/// The triangles that a mesh has when the collider is made, at the collider's object.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(const MeshData& mesh)
        : MeshCollider(std::make_shared<TriangleTree>(mesh.Positions, mesh.Indices)) {}
    explicit MeshCollider(std::shared_ptr<const TriangleTree> triangles) : tree(std::move(triangles)) {}

    Bounds GetBounds() const override;
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const override;

private:
    std::shared_ptr<const TriangleTree> tree;
};

} // namespace vellora::engine
