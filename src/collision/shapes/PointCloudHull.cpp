/*
 * Picks hull candidates by turning three axes through a grid of rotations and keeping the points
 * that reach farthest both ways along each. Build makes the rotations, and FindExtremePoints runs
 * the six searches for one of them.
 */
#include "collision/shapes/PointCloudHull.h"

#include "math/DMath.h"
#include "math/DMatrix3.h"

#include <set>

namespace vellora::rigid::PointCloudHull {
namespace {

int FindExtremePoint(std::span<const DVector3> points, const DVector3& direction, int sign) {
    int extreme = 0;
    // Starting at zero and comparing strictly keeps the earliest of equal points, and leaves index
    // 0 when no projection is positive. That includes an empty cloud, so a caller needs at least
    // one point before it uses the index.
    F64 reach = DMath::ZERO;
    for (size_t index = 0; index < points.size(); ++index) {
        const F64 projection = DVector3::Dot(points[index], direction) * sign;
        if (projection > reach) {
            reach = projection;
            extreme = int(index);
        }
    }
    return extreme;
}

} // namespace

std::vector<int> Build(std::span<const DVector3> points, int factor) {
    // A factor of 3 gives angles of 0, 30 and 60 degrees, hence 27 frames and 162 passes over the
    // points.
    const F64 step = DMath::PI_PER_2 / factor;
    std::set<int> indices;
    for (int i = 0; i < factor; ++i) {
        for (int j = 0; j < factor; ++j) {
            for (int k = 0; k < factor; ++k) {
                const DMatrix3 frame = DMatrix3::CreateRotationX(step * i) * DMatrix3::CreateRotationY(step * j) *
                                       DMatrix3::CreateRotationY(step * k);
                const auto extremes =
                    FindExtremePoints(points, frame * DVector3::Right, frame * DVector3::Up, frame * DVector3::Forward);
                indices.insert(extremes.begin(), extremes.end());
            }
        }
    }
    return {indices.begin(), indices.end()};
}

std::array<int, 6> FindExtremePoints(std::span<const DVector3> points, const DVector3& dirX, const DVector3& dirY,
                                     const DVector3& dirZ) {
    return {FindExtremePoint(points, dirX, 1),  FindExtremePoint(points, dirX, -1), FindExtremePoint(points, dirY, 1),
            FindExtremePoint(points, dirY, -1), FindExtremePoint(points, dirZ, 1),  FindExtremePoint(points, dirZ, -1)};
}

} // namespace vellora::rigid::PointCloudHull
