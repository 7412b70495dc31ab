#pragma once

#include "presentation/scenery/props/PropKit.h"

namespace vellora {

/// One `Gate` for each of the course's, red and blue in turn, as the child "Gates" of `root`. Each flag lays its own
/// shadow, which goes when the flag is knocked away.
void BuildGates(engine::SceneObject& root, const Course& course);

} // namespace vellora
