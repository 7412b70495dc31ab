#pragma once

#include "engine/scene/Component.h"

namespace vellora {

/// Makes whatever the `SkierAssembler` on its object wears translucent. Each mesh first writes its depth alone, so that
/// only the figure's nearest surface shows.
class GhostLook : public engine::Component {
private:
    void OnCreate() override;
    void Apply() const;
};

} // namespace vellora
