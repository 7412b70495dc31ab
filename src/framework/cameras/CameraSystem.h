#pragma once

#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/CameraBrain.h"

namespace vellora {

/// The game's one main camera and the brain that moves it, both on this component's object in the permanent scene.
class CameraSystem final : public engine::Component {
public:
    engine::Camera& MainCamera() const;
    engine::CameraBrain& CamrigBrain() const;

    /// Has the camera drawn over the main one, in the order of the cameras' `CameraStackPriority`.
    void AddToCameraStack(engine::Camera& camera);
    void RemoveFromCameraStack(engine::Camera& camera);
};

/// Gives the camera on its object a place in the main camera's stack.
class CameraStackPriority final : public engine::Component {
public:
    /// With `autoAddCamera`, the camera is in the stack while this is enabled.
    explicit CameraStackPriority(int priority, bool autoAddCamera = true)
        : Priority(priority), autoAddCamera(autoAddCamera) {}

    /// Lower draws first. A camera without this component counts as 0.
    const int Priority;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool autoAddCamera;
    engine::Ref<CameraSystem> joined;
};

namespace Misc {

/// The distance between two points in the main camera's picture, whose sides count as 1; -1 without a main camera.
float ViewPortDistance(engine::Vector3 worldPositionA, engine::Vector3 worldPositionB);

} // namespace Misc
} // namespace vellora
