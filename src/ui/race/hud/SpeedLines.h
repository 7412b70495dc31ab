#pragma once

#include "engine/widgets/Widget.h"

namespace vellora {

/// Streaks that fly outwards past the edges of the widget.
class SpeedLines : public engine::Widget {
    void Paint(engine::Painter& painter) override;
};

} // namespace vellora
