#include "collision/binding/RigidPhysicsShapeCreator.h"

#include "collision/binding/RigidPhysicsShapes.h"

namespace vellora {
namespace {

using SharedShape = PhysicsShapeCreator::SharedShape;

/// A new shape on which `define` has been called.
template <typename Shape, typename Result, typename... Parameters, typename... Arguments>
SharedShape Build(Result (Shape::*define)(Parameters...), const Arguments&... arguments) {
    auto shape = std::make_shared<Shape>();
    ((*shape).*define)(arguments...);
    return shape;
}

} // namespace

SharedShape RigidPhysicsShapeCreator::CreateBoxShape(const DVector3& size) {
    return GetOrBuild(cachedBoxShapes, {size.X, size.Y, size.Z}, [](const auto& rounded) {
        return Build(&RigidBoxShape::SetBox, DVector3{rounded[0], rounded[1], rounded[2]});
    });
}

SharedShape RigidPhysicsShapeCreator::CreateCapsuleShape(F64 length, F64 radius) {
    return GetOrBuild(cachedCapsuleShapes, {length, radius}, [](const auto& rounded) {
        return Build(&RigidCapsuleShape::SetCapsule, rounded[0], rounded[1]);
    });
}

SharedShape RigidPhysicsShapeCreator::CreateCylinderShape(F64 height, F64 radius) {
    return GetOrBuild(cachedCylinderShapes, {height, radius}, [](const auto& rounded) {
        return Build(&RigidCylinderShape::SetCylinder, rounded[0], rounded[1]);
    });
}

SharedShape RigidPhysicsShapeCreator::CreateSphereShape(F64 radius) {
    return GetOrBuild(cachedSphereShapes, {radius},
                      [](const auto& rounded) { return Build(&RigidSphereShape::SetRadius, rounded[0]); });
}

SharedShape RigidPhysicsShapeCreator::CreateCompoundShape(const PhysicsShape& shape, const DVector3& localPos,
                                                          const DQuaternion& localRot) {
    return Build(&RigidCompoundShape::AddChildShape, shape, localPos, localRot);
}

SharedShape RigidPhysicsShapeCreator::CreateTriangleMesh(std::span<const DVector3> meshVertices,
                                                         std::span<const int32_t> meshTriangles,
                                                         const HostTransform* localTransform) {
    return Build(&RigidTriangleMesh::AddMesh, meshVertices, meshTriangles, localTransform);
}

} // namespace vellora
