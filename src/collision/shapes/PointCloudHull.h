#pragma once

#include "math/DVector3.h"

#include <array>
#include <span>
#include <vector>

/// Thins out a cloud of points around the origin to those that a convex hull needs.
namespace vellora::rigid::PointCloudHull {

/// The ascending indices of the points that are extreme along any axis of `factor` cubed rotated frames.
std::vector<int> Build(std::span<const DVector3> points, int factor);

/// For each direction the index of the farthest point along it, then against it; 0 where none lies beyond the origin.
std::array<int, 6> FindExtremePoints(std::span<const DVector3> points, const DVector3& dirX, const DVector3& dirY,
                                     const DVector3& dirZ);

} // namespace vellora::rigid::PointCloudHull
