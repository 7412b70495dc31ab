#pragma once

#include "presentation/cameras/TargetCameraBase.h"

namespace vellora {

/// Turns towards `Target` and keeps its distance, from whichever side it happens to be on. Dampings are per second.
class SmoothLookAtGame final : public TargetCameraBase {
public:
    Role GetRole() const override { return Role::LookAt; }

    float Damping = 6.0f;
    /// Metres from and above the target.
    float Distance = 10.0f;
    float Height = 5.0f;
    float HeightDamping = 2.0f;
    bool Smooth = true;

private:
    void OnCreate() override;
    void AutoUpdateTransform(F64 deltaTime) override;
};

} // namespace vellora
