/*
 * Controls the field of view of all cameras below its object while the replay view is live. The
 * first change of the lens also zeroes the snow's velocity scales and the Doppler levels of the
 * track's emitters, keeping the old values. Once the camera is no longer live, `OnAfterFrame` puts
 * the lens and those values back. `mFovChanged` marks that span, so the values are saved once for
 * each.
 */
#include "presentation/cameras/ReplayCameraControl.h"

#include "engine/effects/ParticleRenderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/World.h"
#include "framework/logging/Log.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/scenery/splines/SplineControllers.h"

namespace vellora {

void ReplayCameraControl::OnCreate() {
    const auto cameras = Object().GetAllInChildren<engine::Camera>();
    mCameras.assign(cameras.begin(), cameras.end());
    // The default is read from the first camera before the last and current values copy it.
    SaveFov();
    mLastFov = mCurrentFov = mDefaultFov;
    mSnowRenderer = Object().GetInChildren<engine::ParticleRenderer>();
    if (TrackSpline && ReplaySegmentRoot) {
        TrackSpline->Start();
        CalcIntersections();
    }
}

bool ReplayCameraControl::CalcIntersections() {
    if (!TrackSpline || !TrackSpline->SplineInterp()) {
        Korvel::Log::Error("replay camera: track spline is null");
        return false;
    }
    if (!ReplaySegmentRoot) {
        Korvel::Log::Error("calcintersections: replay camera has no ReplaySegmentRoot");
        return false;
    }
    mIntersectionsInitialized = true;
    return true;
}

bool ReplayCameraControl::CalcPosition(engine::Vector3, F64, Placement& placement) {
    placement = {};
    // Tried again on each call until it succeeds, so a spline or a segment root that is set after
    // creation is still picked up.
    if (!mIntersectionsInitialized) {
        CalcIntersections();
    }
    return false;
}

void ReplayCameraControl::LookForPlace(engine::Vector3 targetPos, F64 deltaTime) {
    Placement placement;
    CalcPosition(targetPos, deltaTime, placement);
}

void ReplayCameraControl::AutoUpdateTransform(F64 deltaTime) {
    if (IsLive()) {
        LookForPlace(Target->GetTransform().Position(), deltaTime);
    }
}

void ReplayCameraControl::Reset() {
    if (Target) {
        LookForPlace(Target->GetTransform().Position(), F64::Zero);
    }
}

void ReplayCameraControl::StepPhysic(F64 deltaTime) {
    if (!IsAutoMode()) {
        LookForPlace(TargetPose().Position, deltaTime);
    }
}

void ReplayCameraControl::RenderUpdate(F64 interpolation) {
    TargetCameraBase::RenderUpdate(interpolation);
    if (IsLive() && !IsAutoMode()) {
        // The blend doesn't limit itself, so the factor is clamped: between 40 and 60, a factor of
        // 0.5 gives 50, and 1.2 gives 60 instead of 64.
        SetFov(DMath::LerpUnclamped(mLastFov, mCurrentFov, std::clamp(interpolation, F64::Zero, F64::One)));
    }
}

void ReplayCameraControl::OnAfterFrame() {
    TargetCameraBase::OnAfterFrame();
    // The exchange stores the present state and returns the previous one, so this holds only in
    // the first frame after the camera stops being live.
    if (std::exchange(mWasActive, IsLive()) && !IsLive()) {
        // In this order, as setting the field of view may itself suspend the effects.
        SetDefaultFov();
        RestoreMotionEffects();
        // Cleared last, as `SetDefaultFov` may have set it. The next live span can then save and
        // suspend afresh.
        mFovChanged = false;
    }
}

void ReplayCameraControl::SetFov(F64 fov) {
    // The first camera stands for all of them. An unchanged value returns early and so doesn't
    // suspend any effects.
    if (mCameras.empty() || fov == F64::FromFloat(mCameras.front()->FieldOfView)) {
        return;
    }
    // The flag is set even without a snow renderer, but in that case the Doppler levels are left
    // alone too.
    if (!std::exchange(mFovChanged, true) && mSnowRenderer) {
        SuspendMotionEffects();
    }
    // The default must be read before the loop overwrites it.
    if (mDefaultFov <= F64::Zero) {
        SaveFov();
    }
    for (const auto& camera : mCameras) {
        camera->FieldOfView = fov.Float();
    }
}

void ReplayCameraControl::SaveFov() {
    if (!mCameras.empty()) {
        mDefaultFov = F64::FromFloat(mCameras.front()->FieldOfView);
    }
}

void ReplayCameraControl::SetDefaultFov() {
    if (mDefaultFov > F64::Zero) {
        SetFov(mDefaultFov);
    }
}

void ReplayCameraControl::SuspendMotionEffects() {
    // This must not run twice without a restore between, as the second run would save the zeros in
    // place of the real scales.
    mSavedCameraVelocityScale = true;
    mCameraVelocityScale = std::exchange(mSnowRenderer->CameraVelocityScale, 0.0f);
    mVelocityScale = std::exchange(mSnowRenderer->VelocityScale, 0.0f);
    // A world without a "Track" object keeps its Doppler levels.
    if (const engine::SceneObject* track = GetWorld().Find("Track")) {
        for (AudioEventEmitter* source : track->GetAllInChildren<AudioEventEmitter>()) {
            mDopplerValues.emplace_back(source, std::exchange(source->DopplerLevel, 0.0f));
        }
    }
}

void ReplayCameraControl::RestoreMotionEffects() {
    // Both exchanges empty what was saved, so a second call, or one with nothing suspended,
    // changes nothing.
    if (std::exchange(mSavedCameraVelocityScale, false) && mSnowRenderer) {
        mSnowRenderer->CameraVelocityScale = mCameraVelocityScale;
        mSnowRenderer->VelocityScale = mVelocityScale;
    }
    for (const auto& [source, level] : std::exchange(mDopplerValues, {})) {
        // An emitter may have been destroyed since its level was saved.
        if (source) {
            source->DopplerLevel = level;
        }
    }
}

} // namespace vellora
