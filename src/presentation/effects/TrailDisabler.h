#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

class SkierAssembler;
class SkierTrail;

/// On a ghost, shows the trails of the `SkierAssembler` on its object only while the player wants to see them.
class TrailDisabler final : public engine::Component {
public:
    void SetTrailEnabled(bool enable) const;
    void OnSkierModelChanged();

private:
    void OnStart() override;
    /// Ahead of the assembler, whose first parts may come in its first frame.
    int ExecutionOrder() const override { return -110; }

    engine::Ref<SkierAssembler> assembler;
    std::vector<engine::Ref<engine::SceneObject>> equippedTrailObjects;
    std::vector<engine::Ref<SkierTrail>> skierTrails;
};

} // namespace vellora
