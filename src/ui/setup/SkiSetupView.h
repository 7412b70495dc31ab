#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

/// The ski setup and its two dialogs, for a track's scene.
void BuildSkiSetupView(engine::SceneObject& root);

} // namespace vellora
