#pragma once

#include "engine/scene/Math.h"

#include <functional>
#include <optional>

namespace vellora::engine {

struct SurfacePoint {
    Vector3 Point{0.0f};
    Vector3 Normal{0.0f, 1.0f, 0.0f};
};

/// The first surface on the way from one point to another; none when the way is free.
using SurfaceProbe = std::function<std::optional<SurfacePoint>(Vector3 from, Vector3 to)>;

} // namespace vellora::engine
