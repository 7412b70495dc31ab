#pragma once

#include "engine/scene/Component.h"

namespace vellora {

/// Shows whatever the `SkierAssembler` on its object wears in its plain meshes, from some metres away in its coarse
/// ones, and a ghost's translucent and always coarse. Each of the ghost's meshes first writes its depth alone, so that
/// only the figure's nearest surface shows.
class RacingLook : public engine::Component {
public:
    explicit RacingLook(bool ghost) : isGhost(ghost) {}

private:
    void OnCreate() override;
    void Apply() const;

    bool isGhost;
};

} // namespace vellora
