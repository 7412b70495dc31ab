#pragma once

#include "math/DQuaternion.h"

#include <memory>

namespace vellora {

/// A scene object's transform in fixed point.
struct HostTransform {
    DVector3 position;
    DQuaternion rotation = DQuaternion::Identity;
    DVector3 scale = DVector3::One;
    /// The transform of the scene root above it; null when there is none.
    std::shared_ptr<const HostTransform> root;

    /// Scales, rotates, then moves; the root plays no part.
    DVector3 TransformPoint(const DVector3& point) const {
        return rotation * DVector3{point.X * scale.X, point.Y * scale.Y, point.Z * scale.Z} + position;
    }
};

} // namespace vellora
