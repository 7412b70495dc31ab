#pragma once

#include "collision/PhysicsShape.h"
#include "collision/meshes/Triangle.h"
#include "collision/shapes/CompoundShape.h"

namespace vellora {

namespace rigid {
class TriangleGrid;
}

/// A shape of the rigid-body engine behind the facade.
class RigidPhysicsShape : public PhysicsShape {
public:
    /// Null until the shape has been built.
    std::shared_ptr<const rigid::Shape> Shape;

    /// Builds a shape that is collected bit by bit. The first object made from it calls this.
    virtual void CreateFinalShape() {}

    /// For a density of 1, whatever the mass. Throws std::invalid_argument for a compound or a mesh.
    DVector3 CalcLocalInertia(F64 mass) const override;
};

class RigidBoxShape final : public RigidPhysicsShape, public IBoxShape {
public:
    void SetBox(const DVector3& size) override;
};

class RigidCapsuleShape final : public RigidPhysicsShape, public ICapsuleShape {
public:
    void SetCapsule(F64 length, F64 radius) override;
};

class RigidCylinderShape final : public RigidPhysicsShape, public ICylinderShape {
public:
    void SetCylinder(F64 height, F64 radius) override;
};

class RigidSphereShape final : public RigidPhysicsShape, public ISphereShape {
public:
    void SetRadius(F64 radius) override;
};

class RigidConvexHullShape final : public RigidPhysicsShape, public IConvexHullShape {
public:
    /// Of the transform and its root only the positions count.
    bool AddMesh(std::span<const DVector3> meshVertices, const HostTransform* localTransform) override;
};

/// Ignores children of another binding.
class RigidCompoundShape final : public RigidPhysicsShape, public ICompoundShape {
public:
    void AddChildShape(const PhysicsShape& shape, const DVector3& localPos, const DQuaternion& localRot) override;
    void RemoveShape(const PhysicsShape& shape) override;
    void CreateFinalShape() override;

private:
    std::vector<rigid::CompoundShape::TransformedShape> shapes;
};

class RigidTriangleMesh final : public RigidPhysicsShape, public ITriangleMesh {
public:
    /// Otherwise the mesh goes into an octree.
    bool UseGrid = true;
    F64 GridBoxSize = DMath::FIVE;

    RigidTriangleMesh() = default;
    /// A finished mesh.
    explicit RigidTriangleMesh(std::shared_ptr<const rigid::TriangleGrid> grid);

    bool AddMesh(std::span<const DVector3> meshVertices, std::span<const int32_t> meshTriangles,
                 const HostTransform* transform) override;
    /// What has been added so far, indexed as a track's collision file stores it.
    std::shared_ptr<const rigid::TriangleGrid> BuildGrid() const;
    void CreateFinalShape() override;

private:
    std::vector<DVector3> vertices;
    std::vector<rigid::TriangleVertexIndices> triangles;
};

} // namespace vellora
