#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/scenery/splines/SplineInterpolators.h"

namespace vellora {

/// Makes a path of the active objects below its own, in the order of the numbers that end their names, and fills the
/// interpolator on its object with it. Time runs from 0 to 1, evenly along the chords.
class SplineControllerBase : public engine::Component {
public:
    enum class EOrientationMode {
        NODE,    ///< Each control point's own rotation.
        TANGENT, ///< Looking at the next control point.
    };

    using DrawLine = std::function<void(engine::Vector3 from, engine::Vector3 to, engine::Color color)>;

    engine::Ref<engine::SceneObject> ControlledObject;
    /// The path's time that passes in a second.
    F64 Speed = F64::One;
    EOrientationMode OrientationMode = EOrientationMode::NODE;
    EWrapMode WrapMode = EWrapMode::ONCE;
    /// Without it a SplineController stops at the end whatever its WrapMode.
    bool AutoStart = true;
    bool AutoClose = true;
    /// Deactivates the children in the first frame, after which the path can no longer be rebuilt from them.
    bool HideControlPoints = true;
    int DrawSteps = 100;
    /// Makes the next DrawGizmos look for the control points again.
    bool ChangedChildsInEditor = false;

    /// Builds the path afresh. Throws std::logic_error for a single control point.
    virtual void Start() = 0;
    /// Back to the beginning of the path.
    void Reset();
    F64 GetCurrentTime() const { return mCurrentTime; }

    /// Rebuilds the path and draws it, redder where it is faster; nothing while HideControlPoints is set.
    void DrawGizmos(const DrawLine& drawLine);

protected:
    void OnStart() override { Start(); }
    void OnFrame() override;

    /// Names without a number come last. Throws std::out_of_range for a number beyond 32 bits.
    std::vector<engine::Ref<engine::SceneObject>> GetTransforms() const;
    /// Does nothing without control points.
    void FollowSpline(SplineInterpolatorBase& interpolator, bool rotations, EWrapMode mode);
    /// Hands the pose of the controlled object, if there is one, to `move` and applies what it leaves.
    void MoveControlledObject(const std::function<void(DVector3&, DQuaternion&)>& move);

    /// The TANGENT rotation at the end of an open path, where there is no next point to look at.
    virtual engine::Quaternion OrientationAtEnd(const engine::Transform& before,
                                                const engine::Transform& last) const = 0;

    F64 mCurrentTime;
    std::vector<engine::Ref<engine::SceneObject>> mTransforms;

private:
    void SetupSplineInterpolator(SplineInterpolatorBase& interpolator);
    F64 CalculateTotalLength() const;
    engine::Quaternion TangentOrientationAt(size_t index) const;
    DVector3 PositionOf(size_t index) const;
};

/// The path from which a track's centre line is sampled. It moves nothing by itself.
class DSplineController : public SplineControllerBase {
public:
    void Start() override { StartInternal(F64::Zero); }
    void StartInternal(F64 offset);
    /// Moves the controlled object on, as far as the path's end.
    void UpdateStep(F64 deltaTime);

    /// Null before the first Start, and when the object has none.
    DSplineInterpolator* SplineInterp() const { return splineInterp.Get(); }

private:
    engine::Quaternion OrientationAtEnd(const engine::Transform& before, const engine::Transform& last) const override;

    engine::Ref<DSplineInterpolator> splineInterp;
};

/// Moves the controlled object along the path in every frame. Its object must also have a SplineInterpolator.
class SplineController : public SplineControllerBase {
public:
    void Start() override;
    /// Builds the path to be followed once.
    void InitMembers();

    /// Null before the first Start.
    SplineInterpolator* SplineInterp() const { return splineInterp.Get(); }

private:
    void OnFrame() override;
    engine::Quaternion OrientationAtEnd(const engine::Transform& before, const engine::Transform& last) const override;

    engine::Ref<SplineInterpolator> splineInterp;
};

} // namespace vellora
