#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

/// Adds the testers' menu, the developers' panel, the frame-rate overlay and the input panel, above all other screens.
/// Their texts are for the team, and so in English only.
void BuildDebugViews(engine::SceneObject& root);

} // namespace vellora
