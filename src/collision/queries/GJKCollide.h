#pragma once

#include "collision/Ray.h"
#include "collision/shapes/ISupportMappable.h"

#include <optional>

/// Queries against one convex solid by the Gilbert-Johnson-Keerthi distance method.
namespace vellora::rigid::GJKCollide {

inline constexpr int MaxIterations = 15;

/// The ray does not end, so the fraction may exceed 1. The normal is of unit length, or shorter than DMath::EPSILON
/// when the last advance was as short. A ray from inside hits at once, with a zero normal.
std::optional<RayHit> Raycast(const PlacedShape& shape, const DVector3& origin, const DVector3& direction);

/// Whether the point lies inside the solid, or within about a centimetre of it.
bool Pointcast(const PlacedShape& shape, const DVector3& point);

} // namespace vellora::rigid::GJKCollide
