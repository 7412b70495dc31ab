/*
 * Runs the set of race cameras on one object and decides through their `Pause` flags which of them
 * moves it. Physics steps feed every camera the skier's direction and velocity, and each rendered
 * frame then lets them draw their interpolated poses. During a crash, a current camera that
 * doesn't handle crashes yields to the crash camera, so the current camera and the one in charge
 * can differ. Switching, pausing and teleports all have to respect that difference.
 */
#include "presentation/cameras/RaceCameras.h"

#include "engine/scene/SceneObject.h"
#include "framework/tracks/DMathUtil.h"
#include "presentation/cameras/FirstPersonCam.h"
#include "presentation/cameras/SmoothFollowGameDesktop.h"
#include "presentation/skier/Skier.h"

namespace vellora {

using Role = TargetCameraBase::Role;

RaceCameras::RaceCameras(engine::SceneObject& cameraObject, bool desktopMode)
    : mPendulum(cameraObject.GetTransform()), mDesktopMode(desktopMode) {
    // Roles come first, since registering reads the scripts that they assign. The order of the
    // calls then fixes the indices for `SwitchToCamera`.
    AssignRoles(cameraObject);
    Register(mThirdPersonScript, {.Type = CameraType::CAM_THIRD_PERSON});
    Register(mFirstPersonScript, {.IsFirstPerson = true, .Type = CameraType::CAM_FIRST_PERSON});
    // The crash camera is either a replay camera, which can also be selected as a race camera and
    // then stays on in a crash, or a look-at camera, which serves only internally.
    if (mCrashScript && mCrashScript->GetRole() == Role::Replay) {
        Register(mCrashScript, {.HandlesCrashes = true, .IsReplayCam = true, .Type = CameraType::CAM_REPLAY});
    } else {
        Register(mCrashScript, {.IsInternalCam = true});
    }
    if (cameras.empty()) {
        throw std::logic_error(cameraObject.Path() + " carries no race camera.");
    }
    ResetToStart();
}

void RaceCameras::SetCameraTarget(ISkierView* skier) {
    // A null skier, or a view that is not a `Skier`, clears the focus. The cameras then lose their
    // target and face the forward axis.
    mFocusedSkier = dynamic_cast<Skier*>(skier);
    for (const auto& [camera, options] : cameras) {
        camera->Target = mFocusedSkier ? mFocusedSkier->SkierCamTarget : nullptr;
        camera->TargetDirection =
            mFocusedSkier ? DMathUtil::GetVector3(mFocusedSkier->CurrentState().Forward()) : engine::Axis::Forward;
    }
    if (mFocusedSkier) {
        // The buffers come before the resets, because a reset may take its pose from the target.
        FollowPoseBuffers(*mFocusedSkier);
        for (const Entry& camera : cameras) {
            camera.Script->Reset();
        }
    }
}

void RaceCameras::SetFixedStartCamTransform(engine::SceneObject& startHutCamera) {
    if (desktopChase) {
        desktopChase->FixedStartCamTransform = startHutCamera;
    }
}

void RaceCameras::EnableCameras(bool on) {
    SetPaused(!on);
    if (on) {
        // Zero times draw the pose at once without letting time pass, so the view doesn't wait for
        // the next regular update.
        UpdateGameCameras(F64::Zero, F64::Zero, F64::Zero);
    }
}

bool RaceCameras::SwitchToSpecificCamera(CameraType cameraType) {
    const auto found = std::find_if(cameras.begin(), cameras.end(),
                                    [cameraType](const Entry& camera) { return camera.Options.Type == cameraType; });
    if (found == cameras.end()) {
        // The current camera and its type stay as they were when the object has no camera of this
        // type.
        return false;
    }
    SwitchToCamera(found - cameras.begin());
    currentCameraType = cameraType;
    return true;
}

void RaceCameras::StepPhysic(F64 timeStep) {
    const SimulationState state = mFocusedSkier ? mFocusedSkier->CurrentState() : SimulationState::NewDefault();
    for (const auto& [camera, options] : cameras) {
        // Each camera steps before it receives the new direction and velocity, so a step works
        // with the values of the step before.
        camera->StepPhysic(timeStep);
        camera->TargetDirection = DMathUtil::GetVector3(state.Forward());
        camera->TargetVelocity = DMathUtil::GetVector3(state.Velocity);
    }
}

void RaceCameras::UpdateGameCameras(F64 interpolation, F64 deltaTime, F64 renderTime) {
    for (const Entry& camera : cameras) {
        camera.Script->SetManualDeltaTime(deltaTime);
    }
    if (mFirstPersonScript) {
        mFirstPersonScript->IsFirstPersonFlying =
            mDesktopMode && mFocusedSkier && mFocusedSkier->CurrentState().IsFlying;
        mFirstPersonScript->IsJitterActive = true;
    }
    if (!mFocusedSkier) {
        return;
    }
    const SimulationState state = mFocusedSkier->CurrentState();
    // A teleport is handled before rendering, so the frame doesn't show the camera travelling from
    // the old place. Outside desktop mode, the chase camera instead stops moving along once the
    // skier has finished.
    if (mDesktopMode && state.WasBeamed) {
        RecoverFromTeleport();
    } else if (!mDesktopMode && mThirdPersonScript) {
        mThirdPersonScript->FreezePosition = state.HasFinished();
    }
    RenderUpdate(interpolation, renderTime);
}

void RaceCameras::SetPaused(bool paused) {
    mAllPaused = paused;
    // Only the camera in charge is touched. The others are kept paused by `Register` and by the
    // switches, and unpausing them too would have several cameras move one object.
    CameraInCharge().Pause = paused;
}

void RaceCameras::SwitchToCamera(std::size_t index) {
    if (index == mCurrentRaceCameraIndex) {
        return;
    }
    const Entry& old = cameras[mCurrentRaceCameraIndex];
    // `at` throws on a bad index before any flag has changed.
    const Entry& next = cameras.at(index);
    const bool crashing = SkierIsCrashing();
    bool snap = !crashing;
    if (crashing && old.Options.HandlesCrashes != next.Options.HandlesCrashes) {
        snap = HandOverDuringCrash(old, next);
    } else {
        // The new camera inherits the old one's flag, and the old one is paused. With everything
        // paused both end up paused. In a crash that both leave to the crash camera, the old one
        // is already paused, so the new one stays paused too and the crash camera keeps the view.
        next.Script->Pause = std::exchange(old.Script->Pause, true);
    }
    mCurrentRaceCameraIndex = index;
    if (snap) {
        // A paused camera ignores it.
        next.Script->IsDirty();
    }
}

bool RaceCameras::HandOverDuringCrash(const Entry& old, const Entry& next) {
    // The old camera handled the crash and the new one does not, so the crash camera carries on
    // and the new one waits, paused. Only a set with a crash camera has an entry that handles
    // crashes, so `mCrashScript` is not null here.
    if (!next.Options.HandlesCrashes) {
        if (old.Script != mCrashScript) {
            old.Script->Pause = true;
        }
        mCrashScript->Pause = mAllPaused;
        next.Script->Pause = true;
        return true;
    }
    // The new camera is the crash camera, which already has the view, so its flag stays and a snap
    // would only make it jump.
    if (next.Script == mCrashScript) {
        return false;
    }
    mCrashScript->Pause = true;
    next.Script->Pause = mAllPaused;
    return true;
}

bool RaceCameras::SkierIsCrashing() const {
    const SkierStatus status = mFocusedSkier ? mFocusedSkier->CurrentStatus() : SkierStatus::UNINITIALIZED;
    // A crash still counts after the skier has come to rest in `FINISHEDCRASH`.
    return status == SkierStatus::CRASHING || status == SkierStatus::FINISHEDCRASH;
}

void RaceCameras::ResetToStart() {
    if (desktopChase) {
        desktopChase->ResetToStart();
    }
}

void RaceCameras::SetManualTargetForCrashCams(const engine::Ref<const PhysicsInterpolation>& manualTransform) {
    for (const auto& [camera, options] : cameras) {
        if (options.IsReplayCam) {
            camera->SetManualTarget(manualTransform);
        }
    }
}

void RaceCameras::SetTargetToFocusedSkier() {
    for (const auto& [camera, options] : cameras) {
        if (mFocusedSkier && camera != mCrashScript) {
            camera->SetManualTarget({mFocusedSkier->SkierTransform, *mFocusedSkier});
        }
    }
}

void RaceCameras::AssignRoles(const engine::SceneObject& cameraObject) {
    TargetCameraBase* lookAt = nullptr;
    for (const auto& component : cameraObject.Components()) {
        auto* camera = dynamic_cast<TargetCameraBase*>(component.get());
        // The casts below trust the role, so a camera that reports `Chase` or `FirstPerson` must
        // really be of that class. Of two cameras with the same role, the later component wins.
        switch (camera ? camera->GetRole() : Role::None) {
            case Role::Chase: mThirdPersonScript = static_cast<ChaseCamera*>(camera); break;
            case Role::FirstPerson: mFirstPersonScript = static_cast<FirstPersonCam*>(camera); break;
            case Role::LookAt: lookAt = camera; break;
            case Role::Replay: mCrashScript = camera; break;
            case Role::None: break;
        }
    }
    // A replay camera takes precedence, and a look-at camera is the fallback.
    mCrashScript = mCrashScript ? mCrashScript : lookAt;
    desktopChase = dynamic_cast<SmoothFollowGameDesktop*>(mThirdPersonScript);
}

void RaceCameras::Register(TargetCameraBase* script, const CameraOptions& options) {
    // A role that the object lacks takes no index: without a chase camera, first person becomes
    // index 0.
    if (script) {
        script->Pause = true;
        cameras.push_back({script, options});
    }
}

void RaceCameras::FollowPoseBuffers(Skier& skier) {
    using Buffer = engine::Ref<const PhysicsInterpolation>;
    const Buffer overhead(skier.SkierCamTargetTransform, skier);
    // A skier who is already crashing leaves the replay camera without a manual target.
    SetManualTargetForCrashCams(SkierIsCrashing() ? Buffer() : overhead);
    if (mThirdPersonScript) {
        // The chase camera's buffer depends on its class, whereas the first-person camera's
        // depends on the desktop mode.
        mThirdPersonScript->SetManualTarget(desktopChase ? Buffer(skier.SkierCamTargetTransformDesktop, skier)
                                                         : overhead);
    }
    if (mFirstPersonScript) {
        mFirstPersonScript->SetManualTarget(mDesktopMode ? Buffer(skier.SkierCamTargetTransformDesktopHeight, skier)
                                                         : overhead);
    }
}

TargetCameraBase& RaceCameras::CameraInCharge() const {
    const bool leftToCrashCamera = mCrashScript && SkierIsCrashing() && !GetCurrentCameraOptions().HandlesCrashes;
    return leftToCrashCamera ? *mCrashScript : CurrentRaceCamera();
}

void RaceCameras::RecoverFromTeleport() {
    // A teleport ends the crash camera's turn, so the view goes back to the current camera, which
    // stays paused if the whole set is.
    if (mCrashScript && !mCrashScript->Pause && !GetCurrentCameraOptions().HandlesCrashes) {
        mCrashScript->Pause = true;
        CurrentRaceCamera().Pause = mAllPaused;
    }
    CurrentRaceCamera().Reset();
    mFocusedSkier->SkierTransform.Cleaned();
}

void RaceCameras::RenderUpdate(F64 interpolation, F64 renderTime) {
    for (const Entry& camera : cameras) {
        camera.Script->RenderUpdate(interpolation);
    }
    // The sway must follow the loop, since it turns the rotation that a camera has just written.
    // Crashes and the replay camera go without it.
    if (PendulumEnabled && !SkierIsCrashing() && !GetCurrentCameraOptions().IsReplayCam) {
        mPendulum.CalcPenulum(renderTime);
    }
}

std::unique_ptr<IRaceCameras> MakeRaceCameras(engine::SceneObject& camera, bool desktopMode) {
    return std::make_unique<RaceCameras>(camera, desktopMode);
}

} // namespace vellora
