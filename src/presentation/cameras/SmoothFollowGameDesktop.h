#pragma once

#include "presentation/cameras/TargetCameraBase.h"

namespace vellora {

namespace engine {
class VirtualCamera;
}

/// The close chase camera, which trails the direction of travel and moves out from the start hut as the race begins.
/// It drives the lenses of the virtual cameras below its object.
class SmoothFollowGameDesktop final : public ChaseCamera {
public:
    void StepPhysic(F64 deltaTime) override;
    void RenderUpdate(F64 interpolation) override;
    void Reset() override;
    void ResetRotation();
    /// Winds the move from the start hut back to its beginning.
    void ResetToStart();

    void SetFov(float fov);
    void SaveFov();
    void SetDefaultFov();

    /// Metres from the target, along and across the direction of travel: the camera, and the point it looks at.
    engine::Vector3 LocalCameraOffset{0.0f, 1.5f, -2.5f};
    engine::Vector3 LocalTargetOffset{0.0f, 1.2f, 0.0f};
    /// In world space, and only without a manual target.
    engine::Vector3 GlobalTargetOffset{0.0f};

    /// The share of the old direction that is left after a second, from 0 to below 1.
    float VelocityDirectionLagY = 0.1f;
    float VelocityDirectionLagXZ = 0.1f;
    float LookDirectionLagY = 0.0f;
    float LookDirectionLagXZ = 0.0f;

    engine::Ref<engine::SceneObject> FixedStartCamTransform;
    float FixedStartCamFov = 60.0f;
    /// Seconds.
    F64 FixedStartCamTransitionDuration = DMath::THREE;

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void AutoUpdateTransform(F64 deltaTime) override;

    /// Also moves the smoothed direction of travel and the focus on by one step.
    engine::Vector3 CalcPosition(engine::Vector3 targetPos, engine::Vector3 direction, engine::Vector3 velocity,
                                 engine::Vector3 camPos);
    engine::Quaternion CalcRotation(engine::Vector3 cameraPosition);
    CameraPose LeaveStartHut(const CameraPose& chasePose, F64 timeLeft);

    std::vector<engine::Ref<engine::VirtualCamera>> mCameras;
    float mCurrentFov = 0.0f;
    float mDefaultFov = 0.0f;
    engine::Vector3 mFocusNext{0.0f};
    engine::Vector3 mOldVelDir{0.0f};
    engine::Vector3 smoothedLookDirection{0.0f};
    /// What is left of the move from the start hut after the newest step and the one before.
    F64 mTransitionTimeCurrent;
    F64 mTransitionTimeLast;
    bool wasReset = false;
    bool mWasActive = false;
};

} // namespace vellora
