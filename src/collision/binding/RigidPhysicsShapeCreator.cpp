/*
 * Makes the facade's shapes for the rigid-body engine. Boxes, capsules, cylinders and spheres are
 * looked up in the base class's cache first and built only when it has none. Compounds and meshes
 * are made anew on each call.
 */
#include "collision/binding/RigidPhysicsShapeCreator.h"

#include "collision/binding/RigidPhysicsShapes.h"

namespace vellora {
namespace {

using SharedShape = PhysicsShapeCreator::SharedShape;

/// A new shape on which `define` has been called.
template <typename Shape, typename Result, typename... Parameters, typename... Arguments>
SharedShape Build(Result (Shape::*define)(Parameters...), const Arguments&... arguments) {
    // The type comes from the member pointer, so `define` must be declared in the concrete class
    // itself. Its result is dropped: a mesh that AddMesh refuses comes back as an empty shape.
    auto shape = std::make_shared<Shape>();
    ((*shape).*define)(arguments...);
    return shape;
}

} // namespace

SharedShape RigidPhysicsShapeCreator::CreateBoxShape(const DVector3& size) {
    DVector3 rounded = size;
    // What the copy holds after the lookup is both the size built and the key kept, so a cached
    // shape always matches its key.
    const SharedShape cached = GetBox(rounded);
    return cached ? cached : KeepBox(rounded, Build(&RigidBoxShape::SetBox, rounded));
}

SharedShape RigidPhysicsShapeCreator::CreateCapsuleShape(F64 length, F64 radius) {
    CapsuleShapeParameters rounded{length, radius};
    const SharedShape cached = GetCapsule(rounded);
    return cached ? cached
                  : KeepCapsule(rounded, Build(&RigidCapsuleShape::SetCapsule, rounded.Length, rounded.Radius));
}

SharedShape RigidPhysicsShapeCreator::CreateCylinderShape(F64 height, F64 radius) {
    CylinderShapeParameters rounded{height, radius};
    const SharedShape cached = GetCylinder(rounded);
    return cached ? cached
                  : KeepCylinder(rounded, Build(&RigidCylinderShape::SetCylinder, rounded.Height, rounded.Radius));
}

SharedShape RigidPhysicsShapeCreator::CreateSphereShape(F64 radius) {
    F64 rounded = radius;
    const SharedShape cached = GetSphere(rounded);
    return cached ? cached : KeepSphere(rounded, Build(&RigidSphereShape::SetRadius, rounded));
}

SharedShape RigidPhysicsShapeCreator::CreateCompoundShape(const PhysicsShape& shape, const DVector3& localPos,
                                                          const DQuaternion& localRot) {
    // Holds this one child. The engine's compound is built when the first object is made from it,
    // so more children can be added before that.
    return Build(&RigidCompoundShape::AddChildShape, shape, localPos, localRot);
}

SharedShape RigidPhysicsShapeCreator::CreateTriangleMesh(std::span<const DVector3> meshVertices,
                                                         std::span<const int32_t> meshTriangles,
                                                         const HostTransform* localTransform) {
    return Build(&RigidTriangleMesh::AddMesh, meshVertices, meshTriangles, localTransform);
}

} // namespace vellora
