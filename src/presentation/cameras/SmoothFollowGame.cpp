/*
 * Hangs the camera at a set horizontal distance behind the target's heading and turns it straight
 * at the target, while its own heading and height catch up gradually. `Follow` works out each new
 * pose. With a manual target, `StepPhysic` feeds it the newest stored pose and advances
 * `mCamTransform`; without one, `AutoUpdateTransform` reads and writes the object's transform.
 * `ResetRotation` skips the damping and jumps into place.
 */
#include "presentation/cameras/SmoothFollowGame.h"

namespace vellora {

using namespace engine;

namespace {

/// In degrees, the short way round.
float TurnBetween(float from, float to) {
    // The floored `glm::mod` gives 0 to below 360 even for a negative difference: from 10 to 350
    // it yields 340, which is returned as -20.
    const float turn = glm::mod(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

} // namespace

void SmoothFollowGame::StepPhysic(F64 deltaTime) {
    if (!IsAutoMode()) {
        mPhysicTime += deltaTime.Float();
        Follow(CameraPose::Newest(mCamTransform), deltaTime.Float()).Advance(mCamTransform);
    }
}

void SmoothFollowGame::Reset() {
    FreezePosition = false;
    mPhysicTime = 0.0f;
    ResetRotation();
}

void SmoothFollowGame::ResetRotation() {
    if (Target && !(IsAutoMode() && Pause)) {
        const CameraPose target = TargetPose();
        JumpTo(CameraPose::LookingAt(CalcPosition(target, OwnPose(), 0.0f, false), target.Position));
    }
}

Vector3 SmoothFollowGame::CalcPosition(const CameraPose& target, const CameraPose& camera, float deltaTime,
                                       bool useDamping) const {
    float yaw = ToEuler(target.Rotation).y;
    float height = target.Position.y + Height;
    if (useDamping) {
        const float currentYaw = ToEuler(camera.Rotation).y;
        // The clamp stops a long step from turning past the target's heading.
        yaw = currentYaw + TurnBetween(currentYaw, yaw) * Clamp01(RotationDamping * deltaTime);
        height = Lerp(camera.Position.y, height, CurrentHeightDamping() * deltaTime);
    }
    const Vector3 behind = target.Position - AngleAxis(yaw, Axis::Up) * Axis::Forward * Distance;
    return {behind.x, height, behind.z};
}

void SmoothFollowGame::AutoUpdateTransform(F64 deltaTime) {
    if (IsLive()) {
        Follow(OwnPose(), deltaTime.Float()).ApplyTo(GetTransform());
    }
}

CameraPose SmoothFollowGame::Follow(const CameraPose& camera, float deltaTime) const {
    const CameraPose target = TargetPose();
    const Vector3 position = FreezePosition ? camera.Position : CalcPosition(target, camera, deltaTime, true);
    return CameraPose::LookingAt(position, target.Position);
}

float SmoothFollowGame::CurrentHeightDamping() const {
    // Whichever of speed and time is further behind decides: with the defaults, 15 m/s after 4 s
    // gives 0.5 and 0.8, so the damping is halfway. A limit or duration of zero counts as reached.
    const float bySpeed = StartDampingSpeedLimit > 0.0f ? glm::length(TargetVelocity) / StartDampingSpeedLimit : 1.0f;
    const float byTime = mPhysicTime < StartDuration ? mPhysicTime / StartDuration : 1.0f;
    return Lerp(StartDamping, HeightDamping, std::min(bySpeed, byTime));
}

} // namespace vellora
