/*
 * Blends the lens and the chase camera's offsets between resting values and high-speed values by
 * the player's speed. The resting values are read once at creation, and every frame computes the
 * result from them afresh, so nothing accumulates. Another writer's change to these four values
 * lasts only until the next frame.
 */
#include "presentation/cameras/HighSpeedCameraController.h"

#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "presentation/RaceVisualUtils.h"
#include "presentation/cameras/SmoothFollowGameDesktop.h"

namespace vellora {

using engine::Lerp;

HighSpeedCameraController::HighSpeedCameraController(engine::VirtualCamera& camera) : camrigCamera(camera) {}

// Before the race host starts, as the start hut's lens would otherwise be taken for the resting one.
void HighSpeedCameraController::OnCreate() {
    // The object must already carry the chase camera, as its offsets are read right below.
    cameraController = Object().Get<SmoothFollowGameDesktop>();
    defaultFov = camrigCamera->FieldOfView;
    defaultLocalCameraOffset = cameraController->LocalCameraOffset;
    defaultLocalTargetOffset = cameraController->LocalTargetOffset;
    defaultGlobalTargetOffset = cameraController->GlobalTargetOffset;
}

void HighSpeedCameraController::OnFrame() {
    const float speed = RaceVisualUtils::GetPlayerSpeedInKph();
    // With the default limits, 90 km/h gives (90 - 70) / (110 - 70) = 0.5, which widens a resting
    // lens of 60 to 70 on the way to 80.
    const float share = engine::InverseLerp(thresholdSpeedInKph, topSpeedInKph, speed);
    camrigCamera->FieldOfView = Lerp(defaultFov, maxFov, share);
    cameraController->LocalCameraOffset = Lerp(defaultLocalCameraOffset, localCameraOffsetAtHighSpeed, share);
    cameraController->LocalTargetOffset = Lerp(defaultLocalTargetOffset, localTargetOffsetAtHighSpeed, share);
    cameraController->GlobalTargetOffset = Lerp(defaultGlobalTargetOffset, globalTargetOffsetAtHighSpeed, share);
}

} // namespace vellora
