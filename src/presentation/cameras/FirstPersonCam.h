#pragma once

#include "presentation/cameras/TargetCameraBase.h"

namespace vellora {

/// The view from the skier's head, which shakes with the speed.
class FirstPersonCam final : public TargetCameraBase {
public:
    Role GetRole() const override { return Role::FirstPerson; }

    void StepPhysic(F64 deltaTime) override;
    void Reset() override { ResetRotation(); }
    void ResetRotation();

    /// The width of the shake at 40 m/s, in degrees.
    F64 FirstPersionJitter = DMath::HALF;
    /// How fast the view turns after the skier, per second.
    F64 FirstPersonDamping = DMath::SIX;
    /// Metres behind the target, along its own axes.
    DVector3 FirstPersonOffset{DMath::ZERO, DMath::ZERO, 3 * DMath::TENTH};
    bool IsFirstPersonFlying = false;
    bool IsJitterActive = false;

private:
    void AutoUpdateTransform(F64 deltaTime) override;
    void CalcInitialRotation(const CameraPose& target);
    DQuaternion Shaken(const DQuaternion& rotation) const;
};

} // namespace vellora
