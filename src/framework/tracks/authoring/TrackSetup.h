#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

/// Marks the objects of a hand-built scene whose meshes are a track's ground and its obstacles.
class TrackSetup : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> ObstacleCollision;
    std::vector<engine::Ref<engine::SceneObject>> TrackCollision;
    Event<> OnValueChanged;

    /// For whoever has edited the lists.
    void Validate() { OnValueChanged.Raise(); }
};

} // namespace vellora
