#pragma once

#include "collision/PhysicsShape.h"

#include <array>
#include <map>
#include <string>

namespace vellora {

/// Makes shapes. Primitives have their sizes rounded, and equal ones are the same object.
class PhysicsShapeCreator {
public:
    using SharedShape = std::shared_ptr<PhysicsShape>;

    struct CapsuleShapeParameters {
        F64 Length;
        F64 Radius;
    };
    struct CylinderShapeParameters {
        F64 Height;
        F64 Radius;
    };

    /// The decimals that a size keeps; 0 keeps them all.
    int RoundAfterDigit = 5;

    virtual ~PhysicsShapeCreator() = default;

    /// These look up first, and on a miss build the shape from the rounded size and cache it.
    virtual SharedShape CreateBoxShape(const DVector3& size) = 0;
    virtual SharedShape CreateCapsuleShape(F64 length, F64 radius) = 0;
    virtual SharedShape CreateCylinderShape(F64 height, F64 radius) = 0;
    virtual SharedShape CreateSphereShape(F64 radius) = 0;
    /// An ICompoundShape with its first child.
    virtual SharedShape CreateCompoundShape(const PhysicsShape& shape, const DVector3& localPos,
                                            const DQuaternion& localRot) = 0;
    /// An ITriangleMesh with its first mesh.
    virtual SharedShape CreateTriangleMesh(std::span<const DVector3> meshVertices,
                                           std::span<const int32_t> meshTriangles,
                                           const HostTransform* localTransform) = 0;

    /// Each counts a request of its kind and rounds the caller's values in place, then gives the shape cached for the
    /// rounded values; null when there is none yet.
    SharedShape GetBox(DVector3& size);
    SharedShape GetCapsule(CapsuleShapeParameters& capsuleShapeParameters);
    SharedShape GetCylinder(CylinderShapeParameters& cylinderShapeParameters);
    SharedShape GetSphere(F64& radius);

    /// For each kind of primitive, a line with the numbers cached and asked for.
    std::string GetStatistics() const;

protected:
    /// Each caches a shape under rounded values that a lookup missed, and gives it back.
    SharedShape KeepBox(const DVector3& size, SharedShape shape);
    SharedShape KeepCapsule(const CapsuleShapeParameters& parameters, SharedShape shape);
    SharedShape KeepCylinder(const CylinderShapeParameters& parameters, SharedShape shape);
    SharedShape KeepSphere(F64 radius, SharedShape shape);

private:
    template <size_t Dimensions>
    struct ShapeCache {
        std::map<std::array<F64, Dimensions>, SharedShape> Shapes;
        int RequestCount = 0;
    };

    template <size_t Dimensions>
    SharedShape Find(ShapeCache<Dimensions>& cache, const std::array<F64*, Dimensions>& values);

    ShapeCache<3> cachedBoxShapes;
    ShapeCache<2> cachedCapsuleShapes;
    ShapeCache<1> cachedSphereShapes;
    ShapeCache<2> cachedCylinderShapes;
};

} // namespace vellora
