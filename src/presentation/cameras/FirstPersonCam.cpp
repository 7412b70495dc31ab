#include "presentation/cameras/FirstPersonCam.h"

#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/tracks/DMathUtil.h"

namespace vellora {
namespace {

constexpr F64 EyeLift = 3 * DMath::TENTH;
/// The shake begins at the first speed and has its nominal width at the second, in m/s.
constexpr float CalmSpeed = 10.0f;
constexpr float NominalSpeed = 40.0f;

} // namespace

void FirstPersonCam::StepPhysic(F64 deltaTime) {
    if (IsAutoMode()) {
        return;
    }
    // The rewind preview passes a number of frames as the time, so the factor can be far above 1.
    const F64 turn = DMath::Clamp01(FirstPersonDamping * deltaTime);
    const DQuaternion rotation = DQuaternion::Slerp(mCamTransform.GetRotation(), mManualTarget->GetRotation(), turn);
    DVector3 position = mManualTarget->GetPosition() - rotation * FirstPersonOffset;
    position.Y += EyeLift;
    mCamTransform.SetNextTransfrom(position, IsJitterActive && !IsFirstPersonFlying ? Shaken(rotation) : rotation);
}

void FirstPersonCam::ResetRotation() {
    if (Target) {
        CalcInitialRotation(TargetPose());
        IsDirty();
    }
}

void FirstPersonCam::AutoUpdateTransform(F64) {
    if (IsLive()) {
        CalcInitialRotation(TargetPose());
    }
}

void FirstPersonCam::CalcInitialRotation(const CameraPose& target) {
    CameraPose{target.At(-DMathUtil::GetVector3(FirstPersonOffset)), target.Rotation}.Fill(mCamTransform);
}

DQuaternion FirstPersonCam::Shaken(const DQuaternion& rotation) const {
    const float strength = std::max(0.0f, (glm::length(TargetVelocity) - CalmSpeed) / (NominalSpeed - CalmSpeed));
    const float width = FirstPersionJitter.Float() * strength;
    auto& random = Use<engine::Random>();
    engine::Vector3 angles = engine::ToEuler(glm::normalize(DMathUtil::GetQuaternion(rotation)));
    angles.x += (random.Value() - 0.5f) * width;
    angles.y += (random.Value() - 0.5f) * width;
    return DMathUtil::GetDQuaternion(engine::FromEuler(angles));
}

} // namespace vellora
