#include "collision/PhysicsShapeCreator.h"

#include <fmt/core.h>

namespace vellora {

std::string PhysicsShapeCreator::GetStatistics() const {
    const auto describe = [](const auto& cache) {
        return fmt::format("{} cached, {} returned", cache.Shapes.size(), cache.RequestCount);
    };
    return fmt::format("BoxShapes: {}\nCapsuleShape: {}\nSphereShape: {}\nCylinderShape: {}", describe(cachedBoxShapes),
                       describe(cachedCapsuleShapes), describe(cachedSphereShapes), describe(cachedCylinderShapes));
}

} // namespace vellora
