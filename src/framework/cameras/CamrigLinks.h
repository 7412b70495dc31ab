#pragma once

#include "engine/render/cameras/CameraBrain.h"

// The brain lives in the permanent scene; these two connect the content of other scenes to it.
namespace vellora {

namespace engine {
class TimelinePlayer;
} // namespace engine

enum class AssignBlendConfigOn { WhenStarted, WhenEnabled };

/// Gives the main camera's brain a scene's blends.
class CamrigBlendConfig final : public engine::Component {
public:
    explicit CamrigBlendConfig(std::shared_ptr<const engine::CameraBlends> blends,
                               AssignBlendConfigOn moment = AssignBlendConfigOn::WhenStarted)
        : blends(std::move(blends)), moment(moment) {}

    void AssignBlendConfig() const;

private:
    void OnEnable() override;
    void OnStart() override;

    std::shared_ptr<const engine::CameraBlends> blends;
    AssignBlendConfigOn moment;
};

/// Binds the camera tracks of the timeline on its object to the main camera's brain.
class CamrigBrainLink final : public engine::Component {
public:
    static engine::CameraBrain& Target();
    static void ResolveCamrigBrains(engine::TimelinePlayer* director);

private:
    void OnStart() override;
};

} // namespace vellora
