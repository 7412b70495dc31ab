#pragma once

#include "simulation/SimulationInput.h"

namespace vellora {

namespace engine {
class Input;
} // namespace engine
class MobileInput;

namespace SkierControls {

/// The controls at this moment. The keyboard counts only while both touch values are zero;
/// pass null where there is no keyboard.
SimulationInput GetCurrentInput(const MobileInput& touch, const engine::Input* keyboard);

} // namespace SkierControls
} // namespace vellora
