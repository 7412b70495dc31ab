#pragma once

#include "support/FixedPoint.h"
#include "track/splines/DSimSplineInterpolator.h"

#include <cmath>
#include <numbers>

namespace vellora::test {

/// Through the points at even times from 0 to 1.
inline DSimSplineInterpolator SplineThrough(const std::vector<DVector3>& points, bool isClosed = false) {
    DSimSplineInterpolator spline;
    spline.Reset();
    const int count = static_cast<int>(points.size());
    for (int index = 0; index < count; ++index) {
        spline.AddPoint(points[index], DQuaternion::Identity, F64::Ratio(index, isClosed ? count : count - 1));
    }
    if (isClosed) {
        spline.SetAutoCloseMode(F64::One);
    }
    spline.StartInterpolation(false, isClosed ? EWrapMode::LOOP : EWrapMode::ONCE);
    return spline;
}

/// Level, from the origin along +Z, with a node every 10 m.
inline DSimSplineInterpolator StraightSpline(int metres) {
    std::vector<DVector3> points;
    for (int z = 0; z <= metres; z += 10) {
        points.push_back(Fixed(0, 0, z));
    }
    return SplineThrough(points);
}

/// Round the origin, from +X toward +Z.
inline DSimSplineInterpolator CircularSpline(double radius) {
    std::vector<DVector3> points;
    for (int node = 0; node < 24; ++node) {
        const double angle = node * std::numbers::pi / 12;
        points.push_back(Fixed(radius * std::cos(angle), 0, radius * std::sin(angle)));
    }
    return SplineThrough(points, true);
}

} // namespace vellora::test
