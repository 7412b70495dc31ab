#pragma once

#include "engine/scene/Component.h"
#include "presentation/cameras/CameraPose.h"

namespace vellora {

/// One way of moving the race camera's object. With a manual target it is stepped with the simulation and drawn
/// between its last two poses; without one it follows `Target` by itself after each frame.
class TargetCameraBase : public engine::Component {
public:
    /// The place that `RaceCameras` gives a camera.
    enum class Role { None, Chase, FirstPerson, LookAt, Replay };

    virtual Role GetRole() const = 0;

    virtual void StepPhysic(F64 /*deltaTime*/) {}
    virtual void RenderUpdate(F64 interpolation);
    /// Forgets the past: the next picture shows the target without any catching up.
    virtual void Reset() {}
    /// Jumps to the newest pose.
    void IsDirty();

    void SetManualTarget(engine::Ref<const PhysicsInterpolation> manualTarget);
    /// Replaces the frame's duration in the next automatic update.
    void SetManualDeltaTime(F64 deltaTime) { mManualDeltaTime = deltaTime; }

    bool Pause = false;
    engine::Ref<engine::SceneObject> Target;
    /// Where the skier points, and its velocity in m/s.
    engine::Vector3 TargetDirection{0.0f};
    engine::Vector3 TargetVelocity{0.0f};

protected:
    virtual void AutoUpdateTransform(F64 deltaTime) = 0;
    void OnAfterFrame() override;

    bool IsLive() const { return Target && !Pause; }
    bool IsAutoMode() const { return !mManualTarget; }
    CameraPose OwnPose() const { return CameraPose::Of(GetTransform()); }
    /// The manual target's newest pose, or else `Target`'s.
    CameraPose TargetPose() const;
    /// Makes it the camera's past and present, and shows it unless paused.
    void JumpTo(const CameraPose& pose);

    PhysicsInterpolation mCamTransform{true};
    engine::Ref<const PhysicsInterpolation> mManualTarget;

private:
    std::optional<F64> mManualDeltaTime;
};

/// A third-person camera.
class ChaseCamera : public TargetCameraBase {
public:
    Role GetRole() const final { return Role::Chase; }

    /// Stays where it is and only turns to follow.
    bool FreezePosition = false;
};

} // namespace vellora
