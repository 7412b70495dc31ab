#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

class SkierFinishAnimation;

/// The racing skier vanishes at the finish line. For as long as the race is finished, this shows the player's figure
/// sweeping to a stop on its object, where it cheers or hangs its head, through a camera of its own. The object's +Z
/// points back up the course.
class FinishSequence : public engine::Component {
public:
    /// Above the race's camera.
    static constexpr int CameraPriority = 15;

private:
    void OnFrame() override;
    /// After the race flow, so that no frame shows the finish line without a skier.
    int ExecutionOrder() const override { return 5; }

    void BuildScene(engine::SceneObject& root);
    void PlaceSkier(float progress) const;
    void PlaceCamera() const;
    engine::Vector3 OnSnow(engine::Vector3 local) const;

    engine::Ref<engine::SceneObject> scene;
    engine::Ref<SkierFinishAnimation> skier;
    engine::Ref<engine::SceneObject> camera;
    float seconds = 0.0f;
};

} // namespace vellora
