#pragma once

#include "engine/physics/Collider.h"

#include <limits>

namespace vellora::ColliderExtensions {

/// For a closed shape that holds the centre of its bounds: a ray towards that centre hits it only from outside.
inline bool IsInside(const engine::Collider& collider, engine::Vector3 point) {
    const engine::Vector3 direction = engine::Normalized(collider.GetBounds().Center() - point);
    return !collider.Raycast({point, direction}, std::numeric_limits<float>::max());
}

} // namespace vellora::ColliderExtensions
