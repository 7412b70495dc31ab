/*
 * Rebuilds a course's centre line as the spline that the simulation measures with, then finds the
 * start, checkpoints and gates on it. All positions go through the same projection onto that
 * curve, so they can be compared with each other.
 */
#include "bake/Lane.h"

#include "framework/tracks/DMathUtil.h"
#include "track/splines/DSimSplineInterpolator.h"

namespace vellora::Bake {
namespace {

SegmentedCurve SampleCurve(const CentreLine& line) {
    constexpr int NodeSpacing = 3;
    // Whole spans only: 1000.7 m give 333, with the last node at 999 m, so the curve ends less
    // than 3 m before the line does. The line must have at least one span, as the count is also
    // the divisor of the node's ratio.
    const int spans = static_cast<int>(line.Length()) / NodeSpacing;
    DSimSplineInterpolator spline;
    spline.Reset();
    for (int node = 0; node <= spans; ++node) {
        const engine::Vector3 centre = line.At(static_cast<float>(node * NodeSpacing)).Centre;
        spline.AddPoint(DMathUtil::GetDVector3(centre), DQuaternion::Identity, F64::Ratio(node, spans));
    }
    spline.StartInterpolation(false, EWrapMode::ONCE);
    return {spline, F64::One};
}

} // namespace

Lane::Lane(const Course& course) : Curve(SampleCurve(course.Ground.Line())) {
    // Needs the finished curve, which is ready because it is the first member and the initializer
    // list fills it. A distance along the course is not used directly, since the length along the
    // spline may differ slightly.
    const auto onLane = [&](float distance) {
        return Curve.GetLengthFromPosition(DMathUtil::GetDVector3(course.Ground.Line().At(distance).Centre), false);
    };
    Start = onLane(CentreLine::StartDistance);
    for (const CourseSpan& arch : course.Checkpoints) {
        Checkpoints.push_back(onLane(arch.Distance));
    }
    for (const CourseSpan& gate : course.Gates) {
        // The number is the count of gates before this one is added, so it equals the gate's
        // index.
        Gates.push_back({static_cast<int>(Gates.size()), onLane(gate.Distance), DMathUtil::GetDVector3(gate.Left),
                         DMathUtil::GetDVector3(gate.Right)});
    }
}

} // namespace vellora::Bake
