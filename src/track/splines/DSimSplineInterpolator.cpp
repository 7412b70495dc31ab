/*
 * Evaluates a cardinal Hermite spline, with rotations blended alongside, over a list of timed
 * nodes. Points are added in the RESET state; starting then completes the ends, so that every
 * segment of the curve has a node on either side for its tangents. A query picks the segment for
 * its time, eases the fraction within it and feeds both to the position and rotation formulas.
 * Queries store nothing, so their order doesn't matter.
 */
#include "track/splines/DSimSplineInterpolator.h"

#include "track/splines/DSplineMath.h"

#include <stdexcept>

namespace vellora {

// Skips the checks and end nodes of StartInterpolation, so the given nodes must already include
// the extra ones at both ends.
DSimSplineInterpolator DSimSplineInterpolator::CreateDSimSplineInterpolatorInstance(std::vector<SplineNode> nodes,
                                                                                    F64 length, F64 tension,
                                                                                    EEndPointsMode endPointsMode,
                                                                                    bool rotations, EState state) {
    DSimSplineInterpolator spline;
    spline.mNodes = std::move(nodes);
    spline.length = length;
    spline.Tension = tension;
    spline.mEndPointsMode = endPointsMode;
    spline.mRotations = rotations;
    spline.mState = state;
    return spline;
}

// Tension keeps its value.
void DSimSplineInterpolator::Reset() {
    mNodes.clear();
    length = F64::Zero;
    mEndPointsMode = EEndPointsMode::AUTO;
    mRotations = false;
    mState = EState::RESET;
}

void DSimSplineInterpolator::AddPoint(const DVector3& position, const DQuaternion& rotation, F64 time,
                                      DVector2 easeInOut) {
    RequireReset("Cannot add points after start");
    // The first point has no chord. Points at 0, 3 and 7 on a line get chords 0, 3 and 4 and
    // running lengths 0, 3 and 7.
    const F64 chord = mNodes.empty() ? F64::Zero : (position - mNodes.back().Point).Length();
    length += chord;
    mNodes.push_back({position, rotation, time, easeInOut, length, chord});
}

// Points A, B, C become C', A, B, C, A, B'. With B 4 along X from A and C 3 along Z, C' lies 4
// along Z and B' 3 along X. The tangents at the join then follow (4, 0, -4) and (3, 0, -3): the
// same direction, so there is no kink.
void DSimSplineInterpolator::SetAutoCloseMode(F64 joiningPointTime) {
    RequireReset("Cannot change mode after start");
    mEndPointsMode = EEndPointsMode::AUTOCLOSED;
    // A copy, because the insertions below move the nodes.
    const SplineNode first = GetNode(0);
    mNodes.push_back({first.Point, first.Rot, joiningPointTime, first.EaseIo});

    // Each outer control point lies toward the neighbour across the join, as far away as the one on its own side.
    DVector3 toSecond = GetNodePos(1) - first.Point;
    // The last node is by now the joining copy of the first, so the last added point is the one
    // before it.
    DVector3 toLast = GetNodePos(GetNodeCount() - 2) - first.Point;
    const F64 firstChord = toSecond.Length();
    const F64 closingChord = toLast.Length();
    toSecond.Normalize();
    toLast.Normalize();
    mNodes.insert(mNodes.begin(), {first.Point + toLast * firstChord, first.Rot, first.Time, first.EaseIo});
    mNodes.push_back({first.Point + toSecond * closingChord, first.Rot, joiningPointTime, first.EaseIo});
}

// The caller's first and last points become control nodes that the curve doesn't reach, hence the
// minimum of four at the start.
void DSimSplineInterpolator::SetExplicitMode() {
    RequireReset("Cannot change mode after start");
    mEndPointsMode = EEndPointsMode::EXPLICIT;
}

void DSimSplineInterpolator::StartInterpolation(bool rotations, EWrapMode mode) {
    mRotations = rotations;
    mState = mode == EWrapMode::ONCE ? EState::ONCE : EState::LOOP;
    RequireNodes(2);
    // Done before the end nodes are duplicated, so the duplicates carry the aligned signs.
    if (mRotations) {
        AlignRotations();
    }
    if (mEndPointsMode == EEndPointsMode::EXPLICIT) {
        RequireNodes(4);
    } else if (mEndPointsMode == EEndPointsMode::AUTO) {
        // Two points become four nodes. The doubled end makes the tangent there follow the chord
        // to its only neighbour. AUTOCLOSED already added its own outer nodes.
        mNodes.insert(mNodes.begin(), mNodes.front());
        mNodes.push_back(mNodes.back());
    }
}

void DSimSplineInterpolator::RequireReset(const char* message) const {
    if (mState != EState::RESET) {
        throw std::logic_error(message);
    }
}

void DSimSplineInterpolator::RequireNodes(int count) const {
    if (GetNodeCount() < count) {
        throw std::logic_error("Invalid number of points");
    }
}

// A quaternion and its negative are the same rotation, but blending across a negative dot product
// would take the long way round. Going front to back compares each node with an already corrected
// one.
void DSimSplineInterpolator::AlignRotations() {
    for (size_t index = 1; index < mNodes.size(); ++index) {
        DQuaternion& rotation = mNodes[index].Rot;
        if (DQuaternion::Dot(rotation, mNodes[index - 1].Rot) < 0) {
            rotation = rotation * F64::Neg1;
        }
    }
}

// Expects the key to rise along the nodes. With times 0, 0, 0.5, 1, 1, the value 0 gives node 0,
// 0.2 gives node 1, 0.7 gives node 2 and 1 gives node 4.
int DSimSplineInterpolator::FindNode(F64 SplineNode::*key, F64 value) const {
    if (value == 0) {
        return 0;
    }
    const int last = GetNodeCount() - 1;
    if (value >= GetNode(last).*key) {
        return last;
    }
    int index = 0;
    while (index < last && GetNode(index + 1).*key <= value) {
        ++index;
    }
    return index;
}

// Stops at the third node from the end, the last with two nodes after it. A time equal to a node's
// belongs to the segment that starts there.
int DSimSplineInterpolator::FindSegment(int first, F64 time) const {
    int segment = first;
    while (segment < GetNodeCount() - 3 && GetNodeTime(segment + 1) <= time) {
        ++segment;
    }
    return segment;
}

// Between times 0.2 and 0.6, time 0.3 gives 0.25 before easing. Only the start node's easing
// counts.
F64 DSimSplineInterpolator::EasedFraction(int segment, F64 time) const {
    const SplineNode& start = GetNode(segment);
    const F64 fraction = (time - start.Time) / (GetNodeTime(segment + 1) - start.Time);
    return DSplineMath::Ease(fraction, start.EaseIo.X, start.EaseIo.Y);
}

DVector3 DSimSplineInterpolator::GetHermiteAtTime(F64 time) const {
    if (mNodes.size() < 2) {
        return mNodes.empty() ? DVector3::Zero : mNodes.front().Point;
    }
    time = DMath::Clamp01(time);
    // The last node but one is where the curve ends; its point is returned exactly, without
    // rounding from the formula.
    if (const SplineNode& end = GetNode(GetNodeCount() - 2); time >= end.Time) {
        return end.Point;
    }
    const int segment = FindSegment(0, time);
    return GetHermiteInternal(segment, EasedFraction(segment, time));
}

// The weights are 1, 0, 0, 0 at t = 0 and 0, 1, 0, 0 at t = 1, so the curve meets its nodes. At
// one half they are 0.5, 0.5, 0.125 and -0.125. Segments that meet share the tangent at their
// common node.
DVector3 DSimSplineInterpolator::GetHermiteInternal(int segment, F64 t) const {
    const DVector3& start = GetNodePos(segment);
    const DVector3& end = GetNodePos(segment + 1);
    const DVector3 startTangent = Tension * (end - GetNodePos(segment - 1));
    const DVector3 endTangent = Tension * (GetNodePos(segment + 2) - start);
    const F64 t2 = t * t;
    const F64 t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * start + (3 * t2 - 2 * t3) * end + (t3 - 2 * t2 + t) * startTangent +
           (t3 - t2) * endTangent;
}

DQuaternion DSimSplineInterpolator::GetSquad(int segment, F64 t) const {
    const DQuaternion& start = GetNodeRot(segment);
    const DQuaternion& end = GetNodeRot(segment + 1);
    return DSplineMath::GetQuatSquad(t, start, end,
                                     DSplineMath::GetSquadIntermediate(GetNodeRot(segment - 1), start, end),
                                     DSplineMath::GetSquadIntermediate(start, end, GetNodeRot(segment + 2)));
}

void DSimSplineInterpolator::GetCurrentTransform(F64 time, DVector3& position, DQuaternion& rotation) const {
    if (mState != EState::STOPPED) {
        // In LOOP, 2.25 becomes 0.25 and 1 becomes 0, the start of the lap.
        const F64 lapTime = mState == EState::LOOP ? time - DMath::TruncateToInt(time) : DMath::Clamp01(time);
        GetTransformAt(lapTime, position, rotation, true);
    }
}

void DSimSplineInterpolator::GetTransformAt(F64 time, DVector3& position, DQuaternion& rotation,
                                            bool getRotation) const {
    // Starting at 1 keeps a time before the start in the first real segment, where node 0 serves
    // the tangent.
    const int segment = FindSegment(1, time);
    const F64 t = EasedFraction(segment, time);
    position = GetHermiteInternal(segment, t);
    if (getRotation) {
        rotation = GetSquad(segment, t);
    }
}

} // namespace vellora
