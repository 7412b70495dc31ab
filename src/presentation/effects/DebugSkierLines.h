#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

struct InputSettings;

/// Lines at the player for tuning the controls: where the skis point, the steering input, and the rate of turning.
/// The settings, which must outlive it, say which of them show.
class DebugSkierLines final : public engine::Component {
public:
    explicit DebugSkierLines(const InputSettings& settings) : inputSettings(settings) {}

    /// Metres above the skier.
    float yOffset = 0.3f;
    /// Degrees of the third line's turn for each radian per second.
    float rotationMultiplier = 20.0f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { OnInputSettingsChanged(); }
    void OnFrame() override;

    void OnInputSettingsChanged() const;
    float SteeringPowerYaw(engine::Vector3 direction);

    const InputSettings& inputSettings;
    engine::Ref<engine::SceneObject> forwardLine;
    engine::Ref<engine::SceneObject> steeringLine;
    engine::Ref<engine::SceneObject> steeringPowerLine;
    engine::Vector3 prevDir = engine::Axis::Forward;
    /// The turn in the previous frame, in radians.
    float prevRotationAngle = 0.0f;
};

} // namespace vellora
