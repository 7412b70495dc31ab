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

    /// The decimals that a size keeps; 0 keeps them all.
    int RoundAfterDigit = 5;

    virtual ~PhysicsShapeCreator() = default;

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

    /// For each kind of primitive, a line with the numbers cached and asked for.
    std::string GetStatistics() const;

protected:
    template <size_t Dimensions>
    struct ShapeCache {
        std::map<std::array<F64, Dimensions>, SharedShape> Shapes;
        int RequestCount = 0;
    };

    /// The cached shape of that size, or else the one that `build` makes from the rounded size.
    template <size_t Dimensions, typename Builder>
    SharedShape GetOrBuild(ShapeCache<Dimensions>& cache, std::array<F64, Dimensions> size, Builder build) {
        ++cache.RequestCount;
        for (F64& value : size) {
            value = RoundAfterDigit == 0 ? value : DMath::RoundAfterDigit(value, RoundAfterDigit);
        }
        SharedShape& shape = cache.Shapes[size];
        if (!shape) {
            shape = build(size);
        }
        return shape;
    }

    ShapeCache<3> cachedBoxShapes;
    ShapeCache<2> cachedCapsuleShapes;
    ShapeCache<1> cachedSphereShapes;
    ShapeCache<2> cachedCylinderShapes;
};

} // namespace vellora
