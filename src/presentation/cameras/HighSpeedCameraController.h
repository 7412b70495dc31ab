#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace vellora {

namespace engine {
class VirtualCamera;
}
class SmoothFollowGameDesktop;

/// Widens the lens and draws the chase camera on its object closer as the player gains speed.
class HighSpeedCameraController final : public engine::Component {
public:
    explicit HighSpeedCameraController(engine::VirtualCamera& camera);

    engine::Vector3 localCameraOffsetAtHighSpeed{0.0f, 1.4f, -1.8f};
    engine::Vector3 localTargetOffsetAtHighSpeed{0.0f, 1.35f, 0.0f};
    engine::Vector3 globalTargetOffsetAtHighSpeed{0.0f};
    /// The effect begins at the first and is full at the second.
    float thresholdSpeedInKph = 70.0f;
    float topSpeedInKph = 110.0f;
    float maxFov = 80.0f;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::VirtualCamera> camrigCamera;
    engine::Ref<SmoothFollowGameDesktop> cameraController;
    float defaultFov = 60.0f;
    engine::Vector3 defaultLocalCameraOffset{0.0f};
    engine::Vector3 defaultLocalTargetOffset{0.0f};
    engine::Vector3 defaultGlobalTargetOffset{0.0f};
};

} // namespace vellora
