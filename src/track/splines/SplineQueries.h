#pragma once

#include "track/splines/DSimSplineInterpolator.h"

/// Nearest-point and distance searches on a started spline, for tools; a race asks its SegmentedCurve instead. Most
/// work on the chords between the nodes rather than on the curve, and so need closely spaced nodes. Those that index a
/// node which isn't there throw std::out_of_range. With `onlyXz`, heights are ignored in choosing what is nearest.
namespace vellora::SplineQueries {

/// Searches coarse to fine, so it may miss the nearest node where the spline doubles back. -1 for five nodes or fewer.
int GetClosestNode(const DSimSplineInterpolator& spline, const DVector3& position, bool onlyXz);

/// The nearest point on the chords beside the nearest node.
DVector3 GetClosestPointOnCurve(const DSimSplineInterpolator& spline, const DVector3& position, bool onlyXz);

/// A place on the spline; each search says what its factor measures.
struct ClosestFactor {
    F64 Factor;
    DVector3 Point;
};

/// The node that starts the nearest chord, with its chord distance plus the straight way on to `point`.
ClosestFactor GetClosestSplineFactor(const DSimSplineInterpolator& spline, const DVector3& point);
/// The time of the nearest point on the curve, from samples 10 m apart and then ever closer, down to 4 cm.
ClosestFactor GetClosestSplineFactor2(const DSimSplineInterpolator& spline, const DVector3& point);
/// The time of the nearest point on the curve, by halving the stretch around the nearest node. Ignores easing.
ClosestFactor GetClosestSplineFactor2A(const DSimSplineInterpolator& spline, const DVector3& point);
/// The chord distance of the point's projection onto the chords beside the nearest node.
ClosestFactor GetClosestSplineFactor3(const DSimSplineInterpolator& spline, const DVector3& point);

/// From the unbounded line through the nearest chord.
F64 GetDistanceFromCurve(const DSimSplineInterpolator& spline, const DVector3& position);
/// From the curve of one segment, sampled about `resolution` metres apart. Throws std::invalid_argument unless that is
/// positive.
F64 GetDistanceFromSegment(const DSimSplineInterpolator& spline, int segment, const DVector3& position,
                           F64 resolution = F64::One);
/// The chord distance of the position's projection.
F64 GetLengthFromPosition(const DSimSplineInterpolator& spline, const DVector3& position, bool onlyXz);
/// The sum of all chords, where one that the point lies on counts only up to the point.
F64 DistanceFromSplineStart(const DSimSplineInterpolator& spline, const DVector3& point);

} // namespace vellora::SplineQueries
