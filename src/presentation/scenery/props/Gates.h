#pragma once

#include "presentation/scenery/props/PropKit.h"

namespace vellora {

/// One `Gate` for each of the course's, red and blue in turn, as the child "Gates" of `root`.
void BuildGates(engine::SceneObject& root, const Course& course);

/// The shadows of the standing flags.
void CastGateShadows(const PropKit& kit);

} // namespace vellora
