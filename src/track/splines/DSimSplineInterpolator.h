#pragma once

#include "track/splines/SplineNode.h"

#include <vector>

namespace vellora {

/// A cardinal Hermite spline through positions and rotations, in fixed point so that every machine bakes the same
/// track. Build one with Reset, AddPoint and StartInterpolation; a call out of that order throws std::logic_error.
///
/// Once started, it runs from node 1 to the last node but one, and segment i uses the nodes i - 1 to i + 2. Whatever
/// needs a node that isn't there throws std::out_of_range. SplineQueries.h has the nearest-point searches.
class DSimSplineInterpolator {
public:
    /// Scales the tangents; one half gives a Catmull-Rom spline.
    F64 Tension = F64::Half;

    /// A spline whose nodes and state were prepared elsewhere.
    static DSimSplineInterpolator CreateDSimSplineInterpolatorInstance(std::vector<SplineNode> nodes, F64 length,
                                                                       F64 tension, EEndPointsMode endPointsMode,
                                                                       bool rotations, EState state);

    /// Removes the nodes and allows new ones. A new spline needs this first.
    void Reset();
    /// Times should rise from 0 to 1.
    void AddPoint(const DVector3& position, const DQuaternion& rotation, F64 time,
                  DVector2 easeInOut = SplineNode::NoEasing);
    /// Leads the spline back to its first point, which it reaches at the given time. Call it after the last AddPoint.
    void SetAutoCloseMode(F64 joiningPointTime);
    void SetExplicitMode();
    /// With `rotations`, each node's rotation is first moved into its predecessor's hemisphere.
    void StartInterpolation(bool rotations, EWrapMode mode);
    void Rewind() { mState = EState::ONCE; }

    EState GetState() const { return mState; }
    bool HasRotations() const { return mRotations; }
    /// Along the chords between the added points, without the one that closes a loop.
    F64 Length() const { return length; }

    /// With the extra nodes at the ends.
    int GetNodeCount() const { return static_cast<int>(mNodes.size()); }
    const SplineNode& GetNode(int index) const { return mNodes.at(static_cast<size_t>(index)); }
    const DVector3& GetNodePos(int index) const { return GetNode(index).Point; }
    const DQuaternion& GetNodeRot(int index) const { return GetNode(index).Rot; }
    F64 GetNodeTime(int index) const { return GetNode(index).Time; }
    /// The node that starts the segment with this chord distance or time: 0 up to zero, the last from its value on.
    int GetNodeIdxFromLength(F64 distance) const { return FindNode(&SplineNode::AbsDist, distance); }
    int GetNodeIdxFromTime(F64 time) const { return FindNode(&SplineNode::Time, time); }

    /// The time is clamped to [0, 1]. Zero for a spline without nodes.
    DVector3 GetHermiteAtTime(F64 time) const;
    /// The position at `t`, from 0 to 1, along one segment.
    DVector3 GetHermiteInternal(int segment, F64 t) const;
    /// Wraps the time in LOOP and else clamps it. Writes nothing while STOPPED.
    void GetCurrentTransform(F64 time, DVector3& position, DQuaternion& rotation) const;
    /// In any state. A time beyond the ends extrapolates.
    void GetTransformAt(F64 time, DVector3& position, DQuaternion& rotation, bool getRotation) const;

private:
    void RequireReset(const char* message) const;
    void RequireNodes(int count) const;
    void AlignRotations();
    int FindNode(F64 SplineNode::*key, F64 value) const;
    int FindSegment(int first, F64 time) const;
    F64 EasedFraction(int segment, F64 time) const;
    DQuaternion GetSquad(int segment, F64 t) const;

    std::vector<SplineNode> mNodes;
    F64 length;
    EEndPointsMode mEndPointsMode = EEndPointsMode::AUTO;
    bool mRotations = false;
    EState mState = EState::STOPPED;
};

} // namespace vellora
