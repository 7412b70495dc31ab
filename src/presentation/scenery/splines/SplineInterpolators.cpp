/*
 * Wraps a simulation spline for the controllers and samples it by a time from 0 to 1. A path is
 * built by Reset, AddPoint for each node, SetAutoCloseMode if it is closed, and then
 * StartInterpolation, which settles the end nodes; only then can it be sampled. SplineInterpolator
 * also trims surplus end nodes and finds the segment for a time itself. Both kinds share the
 * spline and mEndPointsMode, which tells open paths from closed ones.
 */
#include "presentation/scenery/splines/SplineInterpolators.h"

#include "framework/util/Global.h"
#include "track/splines/SplineQueries.h"

#include <fmt/core.h>

namespace vellora {

using Infrastructure::Global::LogError;

// Also forgets that the path was closed, so SetAutoCloseMode has to follow this call and precede
// StartInterpolation.
void SplineInterpolatorBase::Reset() {
    spline->Reset();
    mEndPointsMode = EEndPointsMode::AUTO;
}

void SplineInterpolatorBase::AddPoint(const DVector3& position, const DQuaternion& rotation, F64 time,
                                      DVector2 easeInOut) {
    spline->AddPoint(position, rotation, time, easeInOut);
}

void SplineInterpolatorBase::SetAutoCloseMode(F64 joiningPointTime) {
    spline->SetAutoCloseMode(joiningPointTime);
    mEndPointsMode = EEndPointsMode::AUTOCLOSED;
}

void SplineInterpolatorBase::StartInterpolation(bool rotations, EWrapMode mode) {
    spline->StartInterpolation(rotations, mode);
}

// A time outside 0 to 1 is logged and then clamped. With fewer than two nodes the spline itself
// answers, and gets the time unclamped.
DVector3 SplineInterpolatorBase::GetHermiteAtTime(F64 timeParam) const {
    if (timeParam < 0 || timeParam > 1) {
        LogError("error, timeparam = " + timeParam.ToString());
    }
    if (spline->GetNodeCount() < 2) {
        LogError("error, spline has less than 2 nodes");
        return spline->GetHermiteAtTime(timeParam);
    }
    return Evaluate(DMath::Clamp01(timeParam));
}

F64 SplineInterpolatorBase::TimeOfLap(F64 time) const {
    // 1.25 becomes 0.25 on a loop and 1 otherwise. Exactly 1 is the start again on a loop, but
    // stays the end on other paths.
    return GetState() == EState::LOOP ? DMath::Fraction(time) : DMath::Clamp01(time);
}

void DSplineInterpolator::GetCurrentTransform(F64 time, DVector3& position, DQuaternion& rotation) const {
    if (GetState() != EState::STOPPED) {
        spline->GetTransformAt(TimeOfLap(time), position, rotation, true);
    }
}

// A closed path keeps the nodes that the spline set up; only open ends are trimmed.
void SplineInterpolator::StartInterpolation(bool rotations, EWrapMode mode) {
    spline->StartInterpolation(rotations, mode);
    if (mEndPointsMode != EEndPointsMode::AUTO) {
        return;
    }
    // Both ends have just been doubled; take back a copy that makes three of a kind.
    const int last = spline->GetNodeCount() - 1;
    // If the points A, A, B were added, doubling the ends gives A, A, A, B, B. Nodes 1 and 2 are
    // equal, so copying starts at 1 and leaves A, A, B, B.
    const int from = spline->GetNode(1) == spline->GetNode(2) ? 1 : 0;
    const int to = spline->GetNode(last - 1) == spline->GetNode(last - 2) ? last - 1 : last;
    std::vector<SplineNode> nodes;
    for (int index = from; index <= to; ++index) {
        nodes.push_back(spline->GetNode(index));
    }
    *spline = DSimSplineInterpolator::CreateDSimSplineInterpolatorInstance(
        std::move(nodes), spline->Length(), spline->Tension, mEndPointsMode, rotations, GetState());
}

// Writes the time within the lap back to the caller. The outermost nodes only support the curve,
// so four are the fewest that leave a stretch between inner ones; with fewer, the time and the
// pose stay as they were.
void SplineInterpolator::GetCurrentTransform(F64& time, DVector3& position, DQuaternion& rotation) const {
    if (GetState() == EState::RESET || GetState() == EState::STOPPED || spline->GetNodeCount() < 4) {
        return;
    }
    time = TimeOfLap(time);
    spline->GetTransformAt(time, position, rotation, spline->HasRotations());
}

// A share of the curve's length, not a time: the point is first moved onto the curve, then its
// distance from the start is divided by the whole.
F64 SplineInterpolator::SplineFactorFromPoint(const DVector3& point) const {
    const DVector3 nearest = SplineQueries::GetClosestPointOnCurve(*spline, point, false);
    return SplineQueries::DistanceFromSplineStart(*spline, nearest) / spline->Length();
}

DVector3 SplineInterpolator::Evaluate(F64 time) const {
    const int end = spline->GetNodeCount() - 2;
    // Besides giving the end point, this bounds the search below: an earlier time stops it at the
    // segment before `end` at the latest.
    if (time >= spline->GetNodeTime(end)) {
        return spline->GetNodePos(end);
    }
    int segment = 0;
    while (spline->GetNodeTime(segment + 1) <= time) {
        ++segment;
    }
    if (segment == 0) {
        ReportTimeBeforeStart(time);
    }
    const F64 from = spline->GetNodeTime(segment);
    // With node times 0, 0, 0.25, 0.5, 1, 1, a time of 0.3 falls in segment 2, at (0.3 - 0.25) /
    // 0.25 = 0.2 of it.
    return spline->GetHermiteInternal(segment, (time - from) / (spline->GetNodeTime(segment + 1) - from));
}

// Only logs, listing each node's time; Evaluate still goes on to sample segment 0.
void SplineInterpolator::ReportTimeBeforeStart(F64 time) const {
    const int count = spline->GetNodeCount();
    LogError(fmt::format("Error, node index < 1, node count = {} timeParam = {}", count, time.ToString()));
    for (int index = 0; index < count; ++index) {
        LogError(fmt::format("node {} time = {}", index, spline->GetNodeTime(index).ToString()));
    }
}

} // namespace vellora
