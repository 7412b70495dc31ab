#pragma once

#include "collision/HostTransform.h"

#include <cstdint>
#include <span>

namespace vellora {

/// The geometry of a PhysicsObject, as a PhysicsShapeCreator hands it out.
class PhysicsShape {
public:
    virtual ~PhysicsShape() = default;

    /// The diagonal of the inertia tensor.
    virtual DVector3 CalcLocalInertia(F64 /*mass*/) const { return DVector3::Zero; }
};

// What a binding's shapes are built through. A transform may be null.

class IBoxShape {
public:
    virtual ~IBoxShape() = default;
    virtual void SetBox(const DVector3& size) = 0;
};

class ICapsuleShape {
public:
    virtual ~ICapsuleShape() = default;
    virtual void SetCapsule(F64 length, F64 radius) = 0;
};

class ICylinderShape {
public:
    virtual ~ICylinderShape() = default;
    virtual void SetCylinder(F64 height, F64 radius) = 0;
};

class ISphereShape {
public:
    virtual ~ISphereShape() = default;
    virtual void SetRadius(F64 radius) = 0;
};

class ICompoundShape {
public:
    virtual ~ICompoundShape() = default;
    virtual void AddChildShape(const PhysicsShape& shape, const DVector3& localPos, const DQuaternion& localRot) = 0;
    virtual void RemoveShape(const PhysicsShape& shape) = 0;
};

class IConvexHullShape {
public:
    virtual ~IConvexHullShape() = default;
    /// False when there are no vertices.
    virtual bool AddMesh(std::span<const DVector3> meshVertices, const HostTransform* localTransform) = 0;
};

class ITriangleMesh {
public:
    virtual ~ITriangleMesh() = default;
    /// Three indices make a triangle (a, b, c), whose front is where Cross(b - a, c - a) points. False when there are
    /// no vertices or no indices.
    virtual bool AddMesh(std::span<const DVector3> meshVertices, std::span<const int32_t> meshTriangles,
                         const HostTransform* transform) = 0;
};

} // namespace vellora
