/*
 * Builds the engine's shapes for the facade's. Primitives and hulls are built at once, and a
 * second call replaces the first result. Compounds and meshes collect pieces until
 * CreateFinalShape turns them into one engine shape, which the first object does when the shape is
 * still null.
 */
#include "collision/binding/RigidPhysicsShapes.h"

#include "collision/meshes/TriangleGrid.h"
#include "collision/meshes/TriangleMeshShape.h"
#include "collision/meshes/TriangleOctree.h"
#include "collision/shapes/PrimitiveShapes.h"
#include "collision/shapes/SampledShapes.h"

namespace vellora {

DVector3 RigidPhysicsShape::CalcLocalInertia(F64 mass) const {
    if (!Shape) {
        // Nothing is built yet, so the base class answers.
        return PhysicsShape::CalcLocalInertia(mass);
    }
    const DMatrix3 inertia = rigid::Shape::EstimateMassInertia(*Shape).Inertia;
    // Only the diagonal is kept; the facade's vector has no room for the other terms.
    return {inertia.M11, inertia.M22, inertia.M33};
}

void RigidBoxShape::SetBox(const DVector3& size) {
    Shape = std::make_shared<rigid::BoxShape>(size);
}

void RigidCapsuleShape::SetCapsule(F64 length, F64 radius) {
    Shape = std::make_shared<rigid::CapsuleShape>(length, radius);
}

void RigidCylinderShape::SetCylinder(F64 height, F64 radius) {
    Shape = std::make_shared<rigid::CylinderShape>(height, radius);
}

void RigidSphereShape::SetRadius(F64 radius) {
    Shape = std::make_shared<rigid::SphereShape>(radius);
}

bool RigidConvexHullShape::AddMesh(std::span<const DVector3> meshVertices, const HostTransform* localTransform) {
    if (meshVertices.empty()) {
        return false;
    }
    DVector3 offset;
    if (localTransform) {
        // The two positions add up: (1, 0, 0) under a root at (0, 2, 0) moves the vertex (1, 1, 1)
        // to (2, 3, 1).
        offset = localTransform->position + (localTransform->root ? localTransform->root->position : DVector3::Zero);
    }
    std::vector<DVector3> vertices;
    for (const DVector3& vertex : meshVertices) {
        vertices.push_back(vertex + offset);
    }
    Shape = std::make_shared<rigid::ConvexHullShape>(std::move(vertices));
    return true;
}

void RigidCompoundShape::AddChildShape(const PhysicsShape& shape, const DVector3& localPos,
                                       const DQuaternion& localRot) {
    if (const auto* child = dynamic_cast<const RigidPhysicsShape*>(&shape)) {
        // Takes the child's engine shape as it is now, so a child that is itself collected bit by
        // bit must be built first.
        shapes.push_back({child->Shape, DMatrix3::CreateFromQuaternion(localRot), localPos});
    }
}

void RigidCompoundShape::RemoveShape(const PhysicsShape& shape) {
    if (const auto* child = dynamic_cast<const RigidPhysicsShape*>(&shape)) {
        // Compares engine shapes, so every piece that shares this one goes, at whatever place it
        // sits.
        std::erase_if(shapes, [child](const auto& piece) { return piece.Shape == child->Shape; });
    }
}

void RigidCompoundShape::CreateFinalShape() {
    if (!shapes.empty()) {
        // The pieces are kept, so another call builds the compound again with whatever has changed
        // since.
        Shape = std::make_shared<rigid::CompoundShape>(shapes);
    }
}

RigidTriangleMesh::RigidTriangleMesh(std::shared_ptr<const rigid::TriangleGrid> grid) {
    Shape = std::make_shared<rigid::TriangleMeshShapeGrid>(std::move(grid));
}

bool RigidTriangleMesh::AddMesh(std::span<const DVector3> meshVertices, std::span<const int32_t> meshTriangles,
                                const HostTransform* transform) {
    if (meshVertices.empty() || meshTriangles.empty()) {
        return false;
    }
    // Indices count from 0 in each added mesh and are shifted past the vertices already here.
    // After 4 vertices, the triangle 0, 1, 2 becomes 4, 6, 5.
    const auto base = int32_t(vertices.size());
    for (const DVector3& vertex : meshVertices) {
        vertices.push_back(transform ? transform->TransformPoint(vertex) : vertex);
    }
    // The engine winds its triangles the other way round.
    for (size_t at = 0; at + 2 < meshTriangles.size(); at += 3) {
        // An incomplete last triple is left out: 7 indices give two triangles.
        triangles.push_back({base + meshTriangles[at], base + meshTriangles[at + 2], base + meshTriangles[at + 1]});
    }
    return true;
}

// Call it before CreateFinalShape, which empties the lists that it reads.
std::shared_ptr<const rigid::TriangleGrid> RigidTriangleMesh::BuildGrid() const {
    return std::make_shared<rigid::TriangleGrid>(vertices, triangles, GridBoxSize);
}

void RigidTriangleMesh::CreateFinalShape() {
    if (triangles.empty()) {
        // Keeps an existing shape, such as the grid given to the constructor.
        return;
    }
    if (UseGrid) {
        Shape = std::make_shared<rigid::TriangleMeshShapeGrid>(BuildGrid());
    } else {
        Shape =
            std::make_shared<rigid::TriangleMeshShape>(std::make_shared<rigid::TriangleOctree>(vertices, triangles));
    }
    // Assigning new vectors gives the memory back, which clear() would not. A mesh added after
    // this starts a new shape instead of extending the old one.
    vertices = std::vector<DVector3>();
    triangles = std::vector<rigid::TriangleVertexIndices>();
}

} // namespace vellora
