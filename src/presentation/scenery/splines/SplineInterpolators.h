#pragma once

#include "engine/scene/Component.h"
#include "track/splines/DSimSplineInterpolator.h"

#include <memory>

namespace vellora {

/// A spline on a scene object, which the controller beside it fills. It is STOPPED until the engine creates it, and is
/// otherwise used like a DSimSplineInterpolator, but reports a time out of range and a lack of nodes.
class SplineInterpolatorBase : public engine::Component {
public:
    void Reset();
    void AddPoint(const DVector3& position, const DQuaternion& rotation, F64 time,
                  DVector2 easeInOut = SplineNode::NoEasing);
    void SetAutoCloseMode(F64 joiningPointTime);
    virtual void StartInterpolation(bool rotations, EWrapMode mode);
    void Rewind() { spline->Rewind(); }
    void SetTension(F64 tension) { spline->Tension = tension; }

    EState GetState() const { return spline->GetState(); }
    /// For its nodes, its segments and the searches of SplineQueries.
    const DSimSplineInterpolator& Spline() const { return *spline; }

    DVector3 GetHermiteAtTime(F64 timeParam) const;

protected:
    void OnCreate() override { Reset(); }

    /// The position at a time in [0, 1], on a spline of two nodes or more.
    virtual DVector3 Evaluate(F64 time) const = 0;
    /// Into [0, 1]: wrapped in LOOP, else clamped.
    F64 TimeOfLap(F64 time) const;

    std::shared_ptr<DSimSplineInterpolator> spline = std::make_shared<DSimSplineInterpolator>();
    EEndPointsMode mEndPointsMode = EEndPointsMode::AUTO;
};

/// The spline from which a track's centre line is sampled.
class DSplineInterpolator : public SplineInterpolatorBase {
public:
    /// Writes nothing while STOPPED.
    void GetCurrentTransform(F64 time, DVector3& position, DQuaternion& rotation) const;

    /// The very spline of this component, which follows every later change and may outlive it.
    std::shared_ptr<const DSimSplineInterpolator> ToDSimSplineInterpolator() const { return spline; }

private:
    DVector3 Evaluate(F64 time) const override { return spline->GetHermiteAtTime(time); }
};

/// The spline of a camera's path. GetHermiteAtTime ignores the nodes' easing here.
class SplineInterpolator : public SplineInterpolatorBase {
public:
    /// Doubles an end node only when it isn't doubled already, so it can be started again.
    void StartInterpolation(bool rotations, EWrapMode mode) override;

    /// Leaves the time that it used in `time`, and the rotation alone unless it was started with rotations. Writes
    /// nothing before it is started.
    void GetCurrentTransform(F64& time, DVector3& position, DQuaternion& rotation) const;

    /// How far along the spline the place nearest to a point is, as a share of its length.
    F64 SplineFactorFromPoint(const DVector3& point) const;

private:
    DVector3 Evaluate(F64 time) const override;
    void ReportTimeBeforeStart(F64 time) const;
};

} // namespace vellora
