#pragma once

#include "engine/scene/Component.h"

namespace vellora {

/// Every switch to an ordinary phase shows the screens of all machines again. The settings and the account screens lie
/// over others and under pop-ups, so while one of them is open this gives the screen back to whatever is on top.
class ExclusiveUIKeeper final : public engine::Component {
    void OnEnable() override;
};

} // namespace vellora
