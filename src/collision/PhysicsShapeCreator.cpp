/*
 * Caches primitive shapes by their sizes, with one map for each kind, so that equal requests share
 * an object. A creator first calls a Get method, which rounds the sizes in place, and on null
 * builds the shape from them and stores it with the matching Keep method. Both have to put the
 * sizes into the key in the same order.
 */
#include "collision/PhysicsShapeCreator.h"

#include <fmt/core.h>

namespace vellora {

// Takes pointers so that the rounding reaches the caller, whose values then serve as the key for
// Keep. With five decimals, radii of 0.1234567 and 0.123461 both become 0.12346 and share a shape.
template <size_t Dimensions>
PhysicsShapeCreator::SharedShape PhysicsShapeCreator::Find(ShapeCache<Dimensions>& cache,
                                                           const std::array<F64*, Dimensions>& values) {
    ++cache.RequestCount;
    std::array<F64, Dimensions> key;
    for (size_t index = 0; index < Dimensions; ++index) {
        F64& value = *values[index];
        // Shapes cached earlier keep their old keys when RoundAfterDigit changes, so a later
        // lookup may miss them.
        if (RoundAfterDigit != 0) {
            value = DMath::RoundAfterDigit(value, RoundAfterDigit);
        }
        key[index] = value;
    }
    // Uses find, as operator[] would leave a null entry behind on a miss and add to the count of
    // cached shapes.
    const auto found = cache.Shapes.find(key);
    return found == cache.Shapes.end() ? nullptr : found->second;
}

PhysicsShapeCreator::SharedShape PhysicsShapeCreator::GetBox(DVector3& size) {
    return Find(cachedBoxShapes, {&size.X, &size.Y, &size.Z});
}

PhysicsShapeCreator::SharedShape PhysicsShapeCreator::GetCapsule(CapsuleShapeParameters& capsuleShapeParameters) {
    return Find(cachedCapsuleShapes, {&capsuleShapeParameters.Length, &capsuleShapeParameters.Radius});
}

PhysicsShapeCreator::SharedShape PhysicsShapeCreator::GetCylinder(CylinderShapeParameters& cylinderShapeParameters) {
    return Find(cachedCylinderShapes, {&cylinderShapeParameters.Height, &cylinderShapeParameters.Radius});
}

PhysicsShapeCreator::SharedShape PhysicsShapeCreator::GetSphere(F64& radius) {
    return Find(cachedSphereShapes, {&radius});
}

PhysicsShapeCreator::SharedShape PhysicsShapeCreator::KeepBox(const DVector3& size, SharedShape shape) {
    // A second shape under the same key replaces the first in the cache; those who hold the first
    // keep it alive.
    return cachedBoxShapes.Shapes[{size.X, size.Y, size.Z}] = std::move(shape);
}

PhysicsShapeCreator::SharedShape PhysicsShapeCreator::KeepCapsule(const CapsuleShapeParameters& parameters,
                                                                  SharedShape shape) {
    return cachedCapsuleShapes.Shapes[{parameters.Length, parameters.Radius}] = std::move(shape);
}

PhysicsShapeCreator::SharedShape PhysicsShapeCreator::KeepCylinder(const CylinderShapeParameters& parameters,
                                                                   SharedShape shape) {
    return cachedCylinderShapes.Shapes[{parameters.Height, parameters.Radius}] = std::move(shape);
}

PhysicsShapeCreator::SharedShape PhysicsShapeCreator::KeepSphere(F64 radius, SharedShape shape) {
    return cachedSphereShapes.Shapes[{radius}] = std::move(shape);
}

std::string PhysicsShapeCreator::GetStatistics() const {
    const auto describe = [](const auto& cache) {
        // The second number counts lookups, misses included: three requests for one size, cached
        // after the first, read "1 cached, 3 returned".
        return fmt::format("{} cached, {} returned", cache.Shapes.size(), cache.RequestCount);
    };
    return fmt::format("BoxShapes: {}\nCapsuleShape: {}\nSphereShape: {}\nCylinderShape: {}", describe(cachedBoxShapes),
                       describe(cachedCapsuleShapes), describe(cachedSphereShapes), describe(cachedCylinderShapes));
}

} // namespace vellora
