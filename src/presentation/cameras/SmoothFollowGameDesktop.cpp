/*
 * Trails a smoothed direction of travel, and blends from the start hut's pose and field of view
 * into the chase. With a manual target, `StepPhysic` computes one pose per step and counts the
 * transition down, and `RenderUpdate` draws between the last two poses and adds the hut blend.
 * Without one, `AutoUpdateTransform` shares `CalcPosition` but looks straight at the target.
 * `mOldVelDir`, `mFocusNext` and `smoothedLookDirection` carry over between calls, so an extra
 * call to the calculations moves the smoothing on.
 */
#include "presentation/cameras/SmoothFollowGameDesktop.h"

#include "engine/render/cameras/VirtualCamera.h"
#include "race/SimulationManager.h"

namespace vellora {

using namespace engine;

namespace {

/// On the ground the camera trails the skis below the first forward speed and the velocity above the second, in m/s.
constexpr float SlowSpeed = 3.0f;
constexpr float FastSpeed = 6.0f;
/// The share of the way to its place that the camera covers in one step.
constexpr float Approach = 0.9f;

/// One fixed step on the way from `old` to `wanted`.
Vector3 Lag(Vector3 old, Vector3 wanted, float perSecondXZ, float perSecondY) {
    // Turns the share left after a second into the share left after one step: with steps of 0.02
    // s, 0.1 becomes about 0.955, and 50 such steps multiply back to 0.1. A share of 0 arrives at
    // once.
    const auto perStep = [](float perSecond) { return Clamp01(std::pow(perSecond, Time::FixedDelta)); };
    return wanted + Vector3(perStep(perSecondXZ), perStep(perSecondY), perStep(perSecondXZ)) * (old - wanted);
}

Vector3 TravelDirection(Vector3 direction, Vector3 velocity) {
    const SimulationManager* host = SimulationManager::Instance();
    // Needs a `direction` of unit length to be a speed. Sideways skidding does not count towards
    // it, so the camera then stays with the skis; at 4.5 m/s forward it takes the middle of the
    // two directions.
    const float forwardSpeed = glm::dot(velocity, direction);
    if (forwardSpeed >= FastSpeed || (host && host->GetCurrentPlayerData().IsFlying)) {
        return Normalized(velocity);
    }
    return Normalized(Lerp(direction, Normalized(velocity), InverseLerp(SlowSpeed, FastSpeed, forwardSpeed)));
}

} // namespace

void SmoothFollowGameDesktop::StepPhysic(F64 deltaTime) {
    if (IsAutoMode()) {
        return;
    }
    const Vector3 target = TargetPose().Position;
    CameraPose pose = CameraPose::LookingAt(CameraPose::Newest(mCamTransform).Position, target);
    if (!FreezePosition) {
        // The position comes first, because it sets the focus that `CalcRotation` aims at. A
        // frozen camera skips both and keeps the plain look at the target from above.
        pose.Position = CalcPosition(target, TargetDirection, TargetVelocity, pose.Position);
        pose.Rotation = CalcRotation(pose.Position);
    }
    mTransitionTimeLast = mTransitionTimeCurrent;
    if (mTransitionTimeCurrent > 0) {
        mTransitionTimeCurrent -= deltaTime;
    }
    pose.Advance(mCamTransform);
    // The unsmoothed look after a reset lasts for one step only.
    wasReset = false;
}

void SmoothFollowGameDesktop::RenderUpdate(F64 interpolation) {
    if (!IsLive() || IsAutoMode()) {
        return;
    }
    CameraPose pose = CameraPose::Between(mCamTransform, interpolation);
    const F64 timeLeft = DMath::Lerp(mTransitionTimeLast, mTransitionTimeCurrent, interpolation);
    if (timeLeft > 0 && FixedStartCamTransform) {
        pose = LeaveStartHut(pose, timeLeft);
    } else if (timeLeft <= 0 && mDefaultFov > 0.0f && mDefaultFov != mCurrentFov) {
        // Runs once after the transition. `SetFov` leaves `mCurrentFov` alone, so a field of view
        // set from elsewhere afterwards is not overwritten in each frame.
        mCurrentFov = mDefaultFov;
        SetFov(mCurrentFov);
    }
    pose.ApplyTo(GetTransform());
}

void SmoothFollowGameDesktop::Reset() {
    FreezePosition = false;
    ResetRotation();
    wasReset = true;
}

void SmoothFollowGameDesktop::ResetRotation() {
    if (!Target) {
        return;
    }
    const CameraPose shown = CameraPose::Of(Target->GetTransform());
    mOldVelDir = shown.Rotation * Axis::Forward;
    // A paused automatic camera stays where it is; only its heading and focus are renewed.
    if (IsAutoMode() && Pause) {
        mFocusNext = shown.At(LocalTargetOffset) + GlobalTargetOffset;
        return;
    }
    const CameraPose target = TargetPose();
    const Vector3 position = target.At(LocalCameraOffset);
    mFocusNext = target.At(LocalTargetOffset);
    JumpTo(IsAutoMode() ? CameraPose::LookingAt(position, target.Position)
                        : CameraPose{position, CalcRotation(position)});
}

void SmoothFollowGameDesktop::ResetToStart() {
    // Both times are set, so that the next picture does not interpolate from what was left of an
    // earlier transition. The zero direction leaves no old heading to blend in, and `CalcPosition`
    // normalises the shortened result.
    mTransitionTimeCurrent = mTransitionTimeLast = FixedStartCamTransitionDuration;
    mOldVelDir = Vector3(0.0f);
    wasReset = true;
}

void SmoothFollowGameDesktop::SetFov(float fov) {
    // The lenses' own value has to be kept before it is overwritten for the first time; zero means
    // that none is saved yet.
    if (mDefaultFov <= 0.0f) {
        SaveFov();
    }
    for (const auto& camera : mCameras) {
        camera->FieldOfView = fov;
    }
}

void SmoothFollowGameDesktop::SaveFov() {
    if (!mCameras.empty()) {
        mDefaultFov = mCameras.front()->FieldOfView;
    }
}

void SmoothFollowGameDesktop::SetDefaultFov() {
    if (mDefaultFov > 0.0f) {
        SetFov(mDefaultFov);
    }
}

void SmoothFollowGameDesktop::OnCreate() {
    const auto cameras = Object().GetAllInChildren<VirtualCamera>();
    mCameras.assign(cameras.begin(), cameras.end());
    SaveFov();
}

void SmoothFollowGameDesktop::OnAfterFrame() {
    ChaseCamera::OnAfterFrame();
    // The exchange stores the new state and returns the old one, so this holds only in the frame
    // in which the camera stops being live.
    if (std::exchange(mWasActive, IsLive()) && !mWasActive) {
        SetDefaultFov();
    }
}

void SmoothFollowGameDesktop::AutoUpdateTransform(F64) {
    if (!IsLive()) {
        return;
    }
    const CameraPose target = TargetPose();
    const Vector3 focus = target.At(LocalTargetOffset) + GlobalTargetOffset;
    const Vector3 current = OwnPose().Position;
    const Vector3 position = FreezePosition ? current : CalcPosition(focus, TargetDirection, TargetVelocity, current);
    CameraPose::LookingAt(position, target.Position).ApplyTo(GetTransform());
}

Vector3 SmoothFollowGameDesktop::CalcPosition(Vector3 targetPos, Vector3 direction, Vector3 velocity, Vector3 camPos) {
    const Vector3 travel = TravelDirection(direction == Vector3(0.0f) ? Axis::Forward : direction, velocity);
    mOldVelDir = Lag(mOldVelDir, travel, VelocityDirectionLagXZ, VelocityDirectionLagY);

    const Vector3 look = Normalized(mOldVelDir);
    const CameraPose trailing{targetPos, LookRotation(look)};
    mFocusNext = trailing.At(LocalTargetOffset);

    // The camera lags sideways but never in distance, which would otherwise grow with the speed.
    const Vector3 wanted = trailing.At(LocalCameraOffset);
    // Of a gap of 2 m across and 5 m along `look`, this leaves 0.2 m and 0.5 m. The projection
    // below then closes the 0.5 m, which takes a `look` of unit length.
    const Vector3 lagging = Lerp(camPos, wanted, Approach);
    return lagging + look * glm::dot(look, wanted - lagging);
}

Quaternion SmoothFollowGameDesktop::CalcRotation(Vector3 cameraPosition) {
    const Vector3 toFocus = mFocusNext - cameraPosition;
    smoothedLookDirection =
        wasReset ? toFocus : Lag(smoothedLookDirection, toFocus, LookDirectionLagXZ, LookDirectionLagY);
    return LookRotation(smoothedLookDirection);
}

CameraPose SmoothFollowGameDesktop::LeaveStartHut(const CameraPose& chasePose, F64 timeLeft) {
    if (mDefaultFov <= 0.0f) {
        SaveFov();
    }
    // Starts fast and settles gently into the chase: with half the time left, progress is already
    // 1 - 0.5^4, or about 0.94.
    const float progress = 1.0f - std::pow((timeLeft / FixedStartCamTransitionDuration).Float(), 4.0f);
    mCurrentFov = Lerp(FixedStartCamFov, mDefaultFov, progress);
    SetFov(mCurrentFov);
    const CameraPose hut = CameraPose::Of(FixedStartCamTransform->GetTransform());
    return {Lerp(hut.Position, chasePose.Position, progress), Slerp(hut.Rotation, chasePose.Rotation, progress)};
}

} // namespace vellora
