#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

class SkierFinishAnimation;

/// Beyond the finish line hands the player's rig to a `SkierFinishAnimation`, which cheers or hangs its head once the
/// skier has slowed down, and hands it back at a restart.
class FinishSequence : public engine::Component {
private:
    void OnFrame() override;
    /// A restart's first trigger must find the race's controller in place.
    int ExecutionOrder() const override { return -10; }

    void Begin();
    void End();

    engine::Ref<SkierFinishAnimation> finish;
    float secondsSinceFinish = 0.0f;
};

} // namespace vellora
