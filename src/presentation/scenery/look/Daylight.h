#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/scenery/look/WeatherSwitcher.h"

namespace vellora {

/// The colour into which distant things fade.
inline constexpr engine::Color HazeColor{0.72f, 0.83f, 0.96f};

/// The sun, the shader defaults of a bright day, and a switcher with the looks `SUN` and `ICE` for the "Piste", the
/// "Valley" and the "Sky" below `parent`. `sun` is the unit vector towards the sun.
WeatherSwitcher& BuildDaylight(engine::SceneObject& parent, engine::Vector3 sun);

} // namespace vellora
