/*
 * Declares the shape factory of the rigid-body engine, whose products objects of the same binding
 * can turn into bodies.
 */
#pragma once

#include "collision/PhysicsShapeCreator.h"

namespace vellora {

class RigidPhysicsShapeCreator final : public PhysicsShapeCreator {
public:
    SharedShape CreateBoxShape(const DVector3& size) override;
    SharedShape CreateCapsuleShape(F64 length, F64 radius) override;
    SharedShape CreateCylinderShape(F64 height, F64 radius) override;
    SharedShape CreateSphereShape(F64 radius) override;
    // A child of another binding is ignored, which leaves the compound empty.
    SharedShape CreateCompoundShape(const PhysicsShape& shape, const DVector3& localPos,
                                    const DQuaternion& localRot) override;
    SharedShape CreateTriangleMesh(std::span<const DVector3> meshVertices, std::span<const int32_t> meshTriangles,
                                   const HostTransform* localTransform) override;
};

} // namespace vellora
