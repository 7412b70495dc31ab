#pragma once

#include "presentation/cameras/TargetCameraBase.h"

namespace vellora {

namespace engine {
class Camera;
class ParticleRenderer;
} // namespace engine

class AudioEventEmitter;
class SplineController;

/// The camera for crashes and the end of a race that is meant to cut between places along the track. While it zooms,
/// the snow under it is not stretched and the track's sounds have no doppler shift, as its own jumps would distort
/// both. It has no placement along the segments, so it rests where it is and no track carries one.
class ReplayCameraControl final : public TargetCameraBase {
public:
    struct Placement {
        CameraPose Pose;
        F64 Fov = F64::FromInt(60);
        bool SegmentSwitch = true;
    };

    Role GetRole() const override { return ReplaySegmentRoot && TrackSpline ? Role::Replay : Role::None; }
    void StepPhysic(F64 deltaTime) override;
    void RenderUpdate(F64 interpolation) override;
    void Reset() override;

    /// False, after an error line, without a started spline or without segments.
    bool CalcIntersections();
    /// False when there is no place from which to show the target, which leaves the default `placement`.
    bool CalcPosition(engine::Vector3 targetPos, F64 deltaTime, Placement& placement);

    /// In degrees, for every camera below its object.
    void SetFov(F64 fov);
    /// Makes the first camera's field of view the default.
    void SaveFov();
    void SetDefaultFov();

    engine::Ref<engine::SceneObject> ReplaySegmentRoot;
    engine::Ref<SplineController> TrackSpline;

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void AutoUpdateTransform(F64 deltaTime) override;

    void LookForPlace(engine::Vector3 targetPos, F64 deltaTime);
    void SuspendMotionEffects();
    void RestoreMotionEffects();

    std::vector<engine::Ref<engine::Camera>> mCameras;
    F64 mDefaultFov;
    /// At the previous step and the newest.
    F64 mLastFov;
    F64 mCurrentFov;
    /// Since the camera last became inactive.
    bool mFovChanged = false;
    bool mIntersectionsInitialized = false;
    bool mWasActive = false;

    engine::Ref<engine::ParticleRenderer> mSnowRenderer;
    bool mSavedCameraVelocityScale = false;
    float mCameraVelocityScale = 0.0f;
    float mVelocityScale = 0.0f;
    std::vector<std::pair<engine::Ref<AudioEventEmitter>, float>> mDopplerValues;
};

} // namespace vellora
