#pragma once

#include "presentation/cameras/Pendulum.h"
#include "presentation/cameras/TargetCameraBase.h"
#include "race/IRaceCameras.h"

namespace vellora {

class FirstPersonCam;
class Skier;
class SmoothFollowGameDesktop;

/// The cameras on a track scene's camera object. All are stepped, so that a switch needs no catching up, and at most
/// one is unpaused and moves the object. They start paused. The set must not be used after that object is destroyed.
class RaceCameras final : public IRaceCameras {
public:
    struct CameraOptions {
        /// The camera stays on while the skier crashes, in place of the crash camera.
        bool HandlesCrashes = false;
        bool IsFirstPerson = false;
        bool IsInternalCam = false;
        bool IsReplayCam = false;
        CameraType Type = CameraType::CAM_GENERIC;
    };

    /// Throws when the object carries no camera.
    RaceCameras(engine::SceneObject& cameraObject, bool desktopMode);

    void SetCameraTarget(ISkierView* skier) override;
    void SetFixedStartCamTransform(engine::SceneObject& startHutCamera) override;
    void EnableCameras(bool on) override;
    bool SwitchToSpecificCamera(CameraType cameraType) override;
    CameraType CurrentCameraType() const override { return currentCameraType; }
    void StepPhysic(F64 timeStep) override;
    void UpdateGameCameras(F64 interpolation, F64 deltaTime, F64 renderTime) override;

    bool Paused() const { return mAllPaused; }
    void SetPaused(bool paused);
    /// By the order chase, first person, crash, of those that the object carries.
    void SwitchToCamera(std::size_t index);
    TargetCameraBase& CurrentRaceCamera() const { return *cameras[mCurrentRaceCameraIndex].Script; }
    const CameraOptions& GetCurrentCameraOptions() const { return cameras[mCurrentRaceCameraIndex].Options; }
    bool IsFirstPersonActive() const { return GetCurrentCameraOptions().IsFirstPerson; }
    bool SkierIsCrashing() const;

    void ResetToStart();
    void SetManualTargetForCrashCams(const engine::Ref<const PhysicsInterpolation>& manualTransform);
    /// Has the chase and first-person cameras follow the body itself, not their usual targets.
    void SetTargetToFocusedSkier();

    bool PendulumEnabled = false;

private:
    struct Entry {
        TargetCameraBase* Script;
        CameraOptions Options;
    };

    void AssignRoles(const engine::SceneObject& cameraObject);
    void Register(TargetCameraBase* script, const CameraOptions& options);
    void FollowPoseBuffers(Skier& skier);
    /// For a switch during a crash between a camera that handles crashes and one that leaves them to the crash
    /// camera; gives whether the new camera is to snap to its pose.
    bool HandOverDuringCrash(const Entry& old, const Entry& next);
    /// The crash camera during a crash that the current camera leaves to it; otherwise the current camera.
    TargetCameraBase& CameraInCharge() const;
    void RecoverFromTeleport();
    void RenderUpdate(F64 interpolation, F64 renderTime);

    std::vector<Entry> cameras;
    std::size_t mCurrentRaceCameraIndex = 0;
    CameraType currentCameraType = CameraType::CAM_THIRD_PERSON;
    ChaseCamera* mThirdPersonScript = nullptr;
    /// The chase camera again, when it is of this kind.
    SmoothFollowGameDesktop* desktopChase = nullptr;
    FirstPersonCam* mFirstPersonScript = nullptr;
    TargetCameraBase* mCrashScript = nullptr;
    engine::Ref<Skier> mFocusedSkier;
    Pendulum mPendulum;
    bool mDesktopMode;
    bool mAllPaused = true;
};

/// A `RaceCamerasFactory`.
std::unique_ptr<IRaceCameras> MakeRaceCameras(engine::SceneObject& camera, bool desktopMode);

} // namespace vellora
