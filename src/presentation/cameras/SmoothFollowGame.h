#pragma once

#include "presentation/cameras/TargetCameraBase.h"

namespace vellora {

/// A chase camera that hangs at a fixed distance and lags in height and heading. Dampings are rates per second.
class SmoothFollowGame final : public ChaseCamera {
public:
    void StepPhysic(F64 deltaTime) override;
    void Reset() override;
    void ResetRotation();

    engine::Vector3 CalcPosition(const CameraPose& target, const CameraPose& camera, float deltaTime,
                                 bool useDamping) const;

    /// Metres behind and above the target.
    float Distance = 10.0f;
    float Height = 5.0f;
    float HeightDamping = 2.0f;
    float RotationDamping = 3.0f;
    /// The height's damping at a standstill. It turns into `HeightDamping` over `StartDuration` seconds, and as the
    /// skier gains `StartDampingSpeedLimit` m/s.
    float StartDamping = 2.0f;
    float StartDampingSpeedLimit = 30.0f;
    float StartDuration = 5.0f;

private:
    void AutoUpdateTransform(F64 deltaTime) override;
    CameraPose Follow(const CameraPose& camera, float deltaTime) const;
    float CurrentHeightDamping() const;

    float mPhysicTime = 0.0f;
};

} // namespace vellora
